// Every report query returns the columns its layouts and readers know, with
// those names (their case included) and in that order.
#include "tests/queries/report_query_test.h"

#include "reports/sales_result/queries/query_binding.h"

namespace {

using korva::test::ReportQueryTest;

// One expected result: the name consulta looks the SQL up by, and the column names from first to
// last. A name may stand twice in the list, since some of these queries return two columns of one
// name.
struct Columns {
    const char* query;
    // Pointers to string literals, which live as long as the program, so the lists can be returned
    // and copied freely. A name built at run time would dangle here.
    std::vector<const char*> names;
};

// Five captions that stand side by side in the summarised sales lists and in the returns lists,
// with p_codigo_cliente right after them. Q_Relatorio and Q_RelatorioSomenteResumo have
// p_codigo_cliente second, after p_codigo_representante, so their lists spell the captions out and
// cannot take this array.
const char* const kLegendas5[] = {"p_codigo_representante", "p_sequencial_pedido", "p_codigo_produto",
                                  "p_codigo_almoxarifado", "p_linha"};

// The detailed sales list, and the only one here with totals per date. Many figures come as a run
// of four, like QUANTIDADE: the line's value, then GERAL_AGENTE, GERAL_DATA and GERAL. The pattern
// has exceptions, so it cannot generate the list: DESPESA_FIXA has only GERAL, and the cost totals
// stand far below CUSTO.
std::vector<const char*> relatorio()
{
    // Case and spelling are part of what is tested. cifra_conversao here is CIFRA_CONVERSAO in the
    // summarised lists, and desp_acessorias_GERAL_DATA is followed by despesas_acessorias_GERAL.
    // Making them uniform would fail the comparison.
    return {"EMPRESA",
            "P_DATA_INICIAL",
            "P_DATA_FINAL",
            "DATA_FATURAMENTO",
            "CODIGO_REPRESENTANTE",
            "NOME_REPRESENTANTE",
            "CODIGO_PRODUTO",
            "DESCRICAO_PRODUTO",
            "cifra_conversao",
            "UNIDADE",
            "descricao_cliente",
            "CUSTO",
            "CUSTO_TOTAL",
            "QUANTIDADE",
            "QUANTIDADE_GERAL_AGENTE",
            "QUANTIDADE_GERAL_DATA",
            "QUANTIDADE_GERAL",
            "PESO",
            "PESO_GERAL_AGENTE",
            "PESO_GERAL_DATA",
            "PESO_GERAL",
            "PESO_MEDIO",
            "PESO_MEDIO_GERAL_AGENTE",
            "PESO_MEDIO_GERAL_DATA",
            "PESO_MEDIO_GERAL",
            "PRECO",
            "PRECO_GERAL_AGENTE",
            "PRECO_GERAL_DATA",
            "PRECO_GERAL",
            "VENDA_BRUTA",
            "VENDA_BRUTA_GERAL_AGENTE",
            "VENDA_BRUTA_GERAL_DATA",
            "VENDA_BRUTA_GERAL",
            "DESPESA_FIXA",
            "DESPESA_FIXA_GERAL",
            "FRETE",
            "FRETE_GERAL_AGENTE",
            "FRETE_GERAL_DATA",
            "FRETE_GERAL",
            "COMISSAO",
            "COMISSAO_GERAL_AGENTE",
            "COMISSAO_GERAL_DATA",
            "COMISSAO_GERAL",
            "ICMS",
            "ICMS_GERAL_AGENTE",
            "ICMS_GERAL_DATA",
            "ICMS_GERAL",
            "STIPI",
            "STIPI_GERAL_AGENTE",
            "STIPI_GERAL_DATA",
            "STIPI_GERAL",
            "PIS_COFINS",
            "PIS_COFINS_GERAL_AGENTE",
            "PIS_COFINS_GERAL_DATA",
            "PIS_COFINS_GERAL",
            "desconto",
            "desconto_GERAL_AGENTE",
            "desconto_GERAL_DATA",
            "desconto_GERAL",
            "despesas_acessorias",
            "desp_acessorias_GERAL_AGENTE",
            "desp_acessorias_GERAL_DATA",
            "despesas_acessorias_GERAL",
            "VENDA_GERAL_AGENTE",
            "VENDA_LIQUIDA",
            "prazo_medio",
            "prazo_medio_geral_agente",
            "prazo_medio_geral_data",
            "prazo_medio_geral",
            "Numero_nota_fiscal",
            "serie_nota_fiscal",
            "codigo_pais_empresa",
            "moeda_nacional",
            "codigo_indice",
            "numero_tabela",
            "USUARIO",
            "p_codigo_representante",
            "p_codigo_cliente",
            "p_sequencial_pedido",
            "p_codigo_produto",
            "p_codigo_almoxarifado",
            "p_linha",
            "venda_liquida1",
            "venda_liquida_agente",
            "venda_liquida_data",
            "venda_liquida_geral",
            "total_venda_liquida",
            "total_venda_liquida_agente",
            "total_venda_liquida_data",
            "total_venda_liquida_geral",
            "perc_total_venda_liq_agente",
            "CUSTO_GERAL_AGENTE",
            "CUSTO_GERAL_DATA",
            "CUSTO_GERAL",
            "CUSTO_TOTAL_GERAL_AGENTE",
            "CUSTO_TOTAL_GERAL_DATA",
            "CUSTO_TOTAL_GERAL",
            "PORCENTAGEM_CUSTO_AGENTE",
            "PORCENTAGEM_CUSTO",
            "perc_liquida",
            "APURACAO",
            "APURACAO_GERAL_AGENTE",
            "PERCENTUAL",
            "APURACAO_GERAL_DATA",
            "APURACAO_GERAL",
            "perc_margem",
            "RESULTADO_LIQUIDO",
            "utiliza_quebra_motivo",
            "p_regiao_venda",
            "p_tipo_cliente",
            "p_categoria_pedido",
            "PERC_LIQUIDO_ITEM",
            "PERC_GERAL_AGENTE",
            "PERC_GERAL_DATA"};
}

// Sales summarised by product, so the invoice, billing date, agent name and client name are gone.
// 43 names, the 5 shared captions and 20 more make the 68 that the test counts.
std::vector<const char*> sintetico()
{
    // The total of despesas_acessorias is desp_acessorias_GERAL in this list but
    // despesas_acessorias_GERAL in the one by client, so the two openings cannot be merged by
    // adding client columns alone.
    std::vector<const char*> v{"P_DATA_INICIAL",
                               "P_DATA_FINAL",
                               "CODIGO_PRODUTO",
                               "DESCRICAO_PRODUTO",
                               "CIFRA_CONVERSAO",
                               "UNIDADE",
                               "CUSTO",
                               "CUSTO_TOTAL",
                               "QUANTIDADE",
                               "QUANTIDADE_GERAL",
                               "PESO",
                               "PESO_GERAL",
                               "PESO_MEDIO",
                               "PESO_MEDIO_GERAL",
                               "PRECO",
                               "PRECO_GERAL",
                               "VENDA_BRUTA",
                               "VENDA_BRUTA_GERAL",
                               "DESPESA_FIXA",
                               "DESPESA_FIXA_GERAL",
                               "FRETE",
                               "FRETE_GERAL",
                               "COMISSAO",
                               "COMISSAO_GERAL",
                               "ICMS",
                               "ICMS_GERAL",
                               "STIPI",
                               "STIPI_GERAL",
                               "PIS_COFINS",
                               "PIS_COFINS_GERAL",
                               "desconto",
                               "desconto_GERAL",
                               "despesas_acessorias",
                               "desp_acessorias_GERAL",
                               "VENDA_LIQUIDA",
                               "venda_liquida3",
                               "prazo_medio",
                               "prazo_medio_geral",
                               "codigo_pais_empresa",
                               "moeda_nacional",
                               "codigo_indice",
                               "numero_tabela",
                               "USUARIO"};
    v.insert(v.end(), std::begin(kLegendas5), std::end(kLegendas5));
    // CUSTO_GERAL_AGENTE is the one agent total in this list. It holds its place before
    // CUSTO_GERAL, and without it the 14 names that follow would each be off by one.
    v.insert(v.end(), {"p_codigo_cliente",
                       "venda_liquida1",
                       "venda_liquida_geral",
                       "total_venda_liquida",
                       "total_venda_liquida_geral",
                       "CUSTO_GERAL_AGENTE",
                       "CUSTO_GERAL",
                       "CUSTO_TOTAL_GERAL",
                       "PORCENTAGEM_CUSTO",
                       "perc_liquida",
                       "APURACAO",
                       "APURACAO_GERAL",
                       "perc_margem",
                       "RESULTADO_LIQUIDO",
                       "utiliza_quebra_motivo",
                       "p_regiao_venda",
                       "p_tipo_cliente",
                       "p_categoria_pedido",
                       "PERC_LIQUIDO_ITEM",
                       "PERC_APURACAO_GERAL"});
    return v;
}

// The summarised list with the client added: descricao_cliente comes third and the figures gain a
// subtotal per client. 58 names, 5 captions and 28 more make 91.
std::vector<const char*> sinteticoCliente()
{
    // From QUANTIDADE to despesas_acessorias each figure is a run of three: value, GERAL, CLIENTE.
    // prazo_medio turns the last two round, with the client's column before the general one.
    std::vector<const char*> v{"P_DATA_INICIAL",
                               "P_DATA_FINAL",
                               "descricao_cliente",
                               "CODIGO_PRODUTO",
                               "DESCRICAO_PRODUTO",
                               "CIFRA_CONVERSAO",
                               "UNIDADE",
                               "CUSTO",
                               "CUSTO_TOTAL",
                               "CUSTO_TOTAL_CLIENTE",
                               "QUANTIDADE",
                               "QUANTIDADE_GERAL",
                               "QUANTIDADE_CLIENTE",
                               "PESO",
                               "PESO_GERAL",
                               "PESO_CLIENTE",
                               "PESO_MEDIO",
                               "PESO_MEDIO_GERAL",
                               "PESO_MEDIO_CLIENTE",
                               "PRECO",
                               "PRECO_GERAL",
                               "PRECO_CLIENTE",
                               "VENDA_BRUTA",
                               "VENDA_BRUTA_GERAL",
                               "VENDA_BRUTA_CLIENTE",
                               "DESPESA_FIXA",
                               "DESPESA_FIXA_GERAL",
                               "DESPESA_FIXA_CLIENTE",
                               "FRETE",
                               "FRETE_GERAL",
                               "FRETE_CLIENTE",
                               "COMISSAO",
                               "COMISSAO_GERAL",
                               "COMISSAO_CLIENTE",
                               "ICMS",
                               "ICMS_GERAL",
                               "ICMS_CLIENTE",
                               "STIPI",
                               "STIPI_GERAL",
                               "STIPI_CLIENTE",
                               "PIS_COFINS",
                               "PIS_COFINS_GERAL",
                               "PIS_COFINS_CLIENTE",
                               "desconto",
                               "desconto_GERAL",
                               "desconto_CLIENTE",
                               "despesas_acessorias",
                               "despesas_acessorias_GERAL",
                               "despesas_acessorias_CLIENTE",
                               "VENDA_LIQUIDA",
                               "prazo_medio",
                               "prazo_medio_geral_cliente",
                               "prazo_medio_geral",
                               "codigo_pais_empresa",
                               "moeda_nacional",
                               "codigo_indice",
                               "numero_tabela",
                               "USUARIO"};
    v.insert(v.end(), std::begin(kLegendas5), std::end(kLegendas5));
    // CUSTO_TOTAL_CLIENTE comes a second time here, having already been the tenth column; both are
    // expected. A lookup by name, such as valor, finds the first.
    v.insert(v.end(), {"p_codigo_cliente",
                       "venda_liquida1",
                       "venda_liquida_geral",
                       "total_venda_liquida",
                       "total_venda_liquida_geral",
                       "total_venda_liquida_cliente",
                       "CUSTO_GERAL_AGENTE",
                       "CUSTO_GERAL",
                       "CUSTO_CLIENTE",
                       "CUSTO_TOTAL_GERAL",
                       "CUSTO_TOTAL_CLIENTE",
                       "PORCENTAGEM_CUSTO",
                       "PORCENTAGEM_CUSTO_CLIENTE",
                       "perc_liquida",
                       "perc_liquida_cliente",
                       "APURACAO",
                       "APURACAO_GERAL",
                       "APURACAO_CLIENTE",
                       "perc_margem",
                       "perc_margem_cliente",
                       "RESULTADO_LIQUIDO",
                       "utiliza_quebra_motivo",
                       "p_regiao_venda",
                       "p_tipo_cliente",
                       "p_categoria_pedido",
                       "PERC_LIQUIDO_ITEM",
                       "PERC_LIQUIDO_CLIENTE",
                       "PERC_LIQUIDO_GERAL"});
    return v;
}

// The returns queries share their body: the grouped columns, then totals
// (the repeated names are second forms of the first totals) and captions.
std::vector<const char*> devolucoes(bool cliente, bool sintetico)
{
    // The flags give three queries: neither set is Q_Devolucoes (57 names), sintetico alone
    // Q_DevolucaoSintetico (60), both Q_DevolucaoSinteticoCliente (58). Each condition below adds
    // its names at the exact place they hold in the result, so the order of these steps is the
    // order of the columns.
    std::vector<const char*> v{"MOTIVO_DEVOLUCAO_BO"};
    if (cliente)
        v.push_back("descricao_cliente");
    // VENDA_BRUTA_GERAL and COMISSAO_GERAL come here and again after total_venda_liquida. Whoever
    // wants the second form must go by position, as the currency tests do with lastIndexOf.
    v.insert(v.end(), {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CIFRA_CONVERSAO", "UNIDADE", "descricao_tipo", "CUSTO",
                       "CUSTO_TOTAL", "QUANTIDADE", "PESO", "PESO_MEDIO", "PRECO", "VENDA_BRUTA", "VENDA_BRUTA_GERAL",
                       "DESPESA_FIXA", "FRETE", "FRETE_GERAL", "COMISSAO", "COMISSAO_GERAL"});
    // The same pair of names goes in at one of two places: before ICMS in the detailed query,
    // after PIS_COFINS_GERAL in the summarised ones. The two opposite conditions make sure it is
    // added just once here.
    if (!sintetico)
        v.insert(v.end(), {"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS_GERAL"});
    v.insert(v.end(), {"ICMS", "ICMS_GERAL", "STIPI", "STIPI_GERAL", "PIS_COFINS", "PIS_COFINS_GERAL"});
    if (sintetico)
        v.insert(v.end(), {"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS_GERAL"});
    v.push_back("VENDA_LIQUIDA");
    // Q_DevolucaoSintetico alone has this column and the two added before the captions: 57 + 1 + 2
    // = 60.
    if (sintetico && !cliente)
        v.push_back("venda_liquida3");
    // Seven columns of the row, then nine totals. Four of those repeat names from above:
    // VENDA_BRUTA_GERAL, COMISSAO_GERAL, ICMS_GERAL and PIS_COFINS_GERAL. FRETE_GERAL and
    // STIPI_GERAL have no second form.
    v.insert(v.end(),
             {"codigo_pais_empresa", "moeda_nacional", "codigo_indice", "numero_tabela", "USUARIO", "venda_liquida1",
              "total_venda_liquida", "QUANTIDADE_GERAL", "PESO_GERAL", "PESO_MEDIO_GERAL", "VENDA_BRUTA_GERAL",
              "COMISSAO_GERAL", "ICMS_GERAL", "PIS_COFINS_GERAL", "total_venda_liquida_geral", "CUSTO_TOTAL_GERAL"});
    // This makes DESPESAS_ACESSORIAS_GERAL a repeated name too, in this query only.
    if (sintetico && !cliente)
        v.insert(v.end(), {"DESPESAS_ACESSORIAS_GERAL", "BONIFICACAO"});
    v.insert(v.end(), std::begin(kLegendas5), std::end(kLegendas5));
    // The period comes near the end in the returns lists, while the summarised sales lists begin
    // with it. p_vendas and p_transferencia appear in no other list here.
    v.insert(v.end(), {"p_codigo_cliente", "P_DATA_INICIAL", "P_DATA_FINAL", "p_vendas", "p_transferencia",
                       "p_regiao_venda", "p_tipo_cliente", "p_categoria_pedido"});
    return v;
}

// Three columns for the line and its currency, then three groups of four figures (without suffix,
// _FAT and _DEV), each in the order quantity, weight, gross sale, sale, then four closing columns:
// 3 + 12 + 4 = 19. somenteResumo takes the list whole, so an edit here changes what two queries
// are expected to return.
std::vector<const char*> resumo()
{
    return {"SEQUENCIAL_LINHA",
            "DESCRICAO_LINHA",
            "CIFRA_CONVERSAO",
            "QUANTIDADE_LIQUIDA",
            "PESO_LIQUIDO",
            "TOTAL_VENDA_BRUTA",
            "TOTAL_VENDA_LIQUIDA",
            "QUANTIDADE_FAT",
            "PESO_FAT",
            "TOTAL_VENDA_BRUTA_FAT",
            "TOTAL_VENDA_FAT",
            "QUANTIDADE_DEV",
            "PESO_DEV",
            "TOTAL_VENDA_BRUTA_DEV",
            "TOTAL_VENDA_DEV",
            "NUMERO_TABELA",
            "UTILIZA_QUEBRA_MOTIVO",
            "TOTAL_MEDIO_BRUTO",
            "TOTAL_MEDIO_BRUTO_GERAL"};
}

// The summary on its own carries the run's captions in front, then the columns of resumo
// unchanged: 12 + 19 = 31.
std::vector<const char*> somenteResumo()
{
    std::vector<const char*> v{"USUARIO",          "p_codigo_representante", "p_codigo_cliente", "p_sequencial_pedido",
                               "p_codigo_produto", "p_codigo_almoxarifado",  "p_linha",          "p_regiao_venda",
                               "p_tipo_cliente",   "p_categoria_pedido",     "P_DATA_INICIAL",   "P_DATA_FINAL"};
    // Kept in a variable because begin and end must come from the same vector; two calls of
    // resumo() would give iterators into two different temporaries.
    const auto r = resumo();
    v.insert(v.end(), r.begin(), r.end());
    return v;
}

// Twelve figures with _D, the same twelve with _L, three results in pairs of _D and _L, and a
// flag: 31 names. _D holds the returns and _L the sales less returns: in the currency tests a
// gross of 192276 with 96173 returned leaves 96103.
std::vector<const char*> total()
{
    // Names are compared letter by letter, so MARGEM_CONTIBUICAO_D and its like must be spelled as
    // the query spells them.
    return {"CUSTO_TOTAL_GERAL_D",
            "QUANTIDADE_GERAL_D",
            "PESO_GERAL_D",
            "PESO_MEDIO_D",
            "VENDA_BRUTA_GERAL_D",
            "COMISSAO_GERAL_D",
            "ICMS_GERAL_D",
            "STIPI_GERAL_D",
            "PIS_COFINS_GERAL_D",
            "DESCONTO_GERAL_D",
            "DESPESAS_ACESSORIAS_GERAL_D",
            "TOTAL_VENDA_LIQUIDA_GERAL_D",
            "CUSTO_TOTAL_GERAL_L",
            "QUANTIDADE_GERAL_L",
            "PESO_GERAL_L",
            "PESO_MEDIO_L",
            "VENDA_BRUTA_GERAL_L",
            "COMISSAO_GERAL_L",
            "ICMS_GERAL_L",
            "STIPI_GERAL_L",
            "PIS_COFINS_GERAL_L",
            "DESCONTO_GERAL_L",
            "DESPESAS_ACESSORIAS_GERAL_L",
            "TOTAL_VENDA_LIQUIDA_GERAL_L",
            "MARGEM_CONTIBUICAO_D",
            "MARGEM_CONTIBUICAO_L",
            "RESULTADO_LIQUIDO_D",
            "RESULTADO_LIQUIDO_L",
            "PERC_MARGEM_CONTIBUICAO_D",
            "PERC_MARGEM_CONTIBUICAO_L",
            "utiliza_quebra_motivo"};
}

// Adds nothing to the fixture but a suite name; SetUp and TearDown run as inherited.
class Colunas : public ReportQueryTest {};

// Opens every listed query over one period and compares the full list of names, so a column
// missing, added, renamed or moved fails. A wrong name is an EXPECT and the loop goes on to the
// next query; a wrong length of the expected list is an ASSERT and ends the test.
TEST_F(Colunas, eachStatementQueryGivesItsColumnsInOrder)
{
    // Matched with counts by index, so a query added or moved here needs the same change there.
    const Columns cases[] = {
        {"Q_Relatorio", relatorio()},
        {"Q_RelatorioSintetico", sintetico()},
        {"Q_RelatorioSinteticoCliente", sinteticoCliente()},
        {"Q_Devolucoes", devolucoes(false, false)},
        {"Q_DevolucaoSintetico", devolucoes(false, true)},
        {"Q_DevolucaoSinteticoCliente", devolucoes(true, true)},
        {"Q_ResumoFaturamento", resumo()},
        {"Q_RelatorioSomenteResumo", somenteResumo()},
    };
    // Written by hand, apart from the lists, to catch a slip in a piece that several of them
    // share. Dropping one name from kLegendas5 would give the second case 67 names instead of 68
    // and stop there, before the query's own columns are compared.
    const std::size_t counts[] = {114, 68, 91, 57, 60, 58, 19, 31};
    // Fourteen days, both ends included. Sales and returns must both fall within them, since the
    // loop wants rows from each query.
    auto f = periodo("03/03/2026", "16/03/2026");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Columns& k = cases[i];
        korva::Query& q = abre(k.query, f);
        ASSERT_EQ(k.names.size(), counts[i]) << k.query; // the expected list itself
        QStringList expected;
        for (const char* n : k.names)
            expected << QLatin1String(n);
        // Equality of the lists covers length, order and case at once. Repeated names are compared
        // place by place, which a search by name could not do.
        EXPECT_EQ(q.fieldNames(), expected) << k.query;
        // The names say nothing about rows; this makes sure the period gave the query data to
        // return.
        EXPECT_GT(q.recordCount(), 0u) << k.query;
    }
}

// Covers the queries that do not open from the filters alone: Q_Total, which also needs a sales
// query, and three small lookups. Only the column names are compared, not the rows.
TEST_F(Colunas, totalsAndChecksGiveTheirColumns)
{
    auto f = periodo("03/03/2026", "03/03/2026");
    // The local hides the function relatorio() for the rest of this test. It is opened with the
    // same f that openTotals gets next.
    korva::Query& relatorio = abre("Q_Relatorio", f);
    // Puts the sales query on its last row before openTotals receives it. The currency tests
    // expect the same totals whichever row is current.
    relatorio.last();
    // consulta rather than abre: Q_Total goes in unopened, and openTotals hands it back ready to
    // read. The references to both queries stay valid because the fixture owns them until
    // TearDown.
    korva::Query& qTotal = korva::openTotals(consulta("Q_Total"), f, relatorio);
    QStringList expected;
    for (const char* n : total())
        expected << QLatin1String(n);
    EXPECT_EQ(qTotal.fieldNames(), expected);

    korva::Query& empresa = consulta("Q_Empresa");
    // This lookup takes its parameter by name instead of ReportFilters, and the value must be set
    // before open runs the statement.
    empresa.paramByName(QStringLiteral("codigo_empresa")).setAsString(QStringLiteral("1"));
    empresa.open();
    // The outer parentheses keep the commas inside the braces from being read as macro arguments.
    // The list of one name at the end has no comma and needs none.
    EXPECT_EQ(empresa.fieldNames(), (QStringList{"codigo_empresa", "razao_social", "uf"}));
    korva::Query& tabela = consulta("Q_TabelaPreco");
    // The table number is text, leading zeros included; "1" would be a different value.
    tabela.paramByName(QStringLiteral("Numero_Tabela")).setAsString(QStringLiteral("001"));
    tabela.open();
    EXPECT_EQ(tabela.fieldNames(), (QStringList{"descricao", "Numero_Tabela", "sequencial_tabela_preco"}));
    korva::Query& permissao = consulta("Q_PermissaoUsuario");
    // Opened with no parameter set here, unlike the two lookups before it.
    permissao.open();
    EXPECT_EQ(permissao.fieldNames(), QStringList{"VISUALIZAR_REGIOES"});
}

} // namespace
