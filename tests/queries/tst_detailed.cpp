// The detailed statement (Q_Relatorio) and what the summarised statements
// do differently with the same items. Expected figures are worked out here
// from the rows of fixtures/vendas.sql.
#include "tests/queries/report_query_test.h"

namespace {

using korva::test::coluna;
using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

class Detalhado : public ReportQueryTest {};

// The 3rd: invoice 1001 (agent ANA, 20 kg of PICANHA: value 1000.00, freight
// 50.00, commission 30.000, ICMS 120.00, ST 10.00 + IPI 5.00, PIS 16.50 +
// COFINS 76.00, discount 20.00, accessory 8.00; cost 20 a kg) and invoice
// 1011 (agent BRUNO, 10 units of LINGUICA weighing 5 kg, value 100.00; cost 5
// a unit).
TEST_F(Detalhado, eachItemIsValuedAndTotalledByAgentDateAndPeriod)
{
    korva::Query& q = abre("Q_Relatorio", periodo("03/03/2026", "03/03/2026"));
    ASSERT_EQ(q.recordCount(), 2u);
    EXPECT_EQ(coluna(q, "NOME_REPRESENTANTE"), (Strings{"ANA REPRESENTACOES", "BRUNO REPRESENTACOES"}));
    EXPECT_EQ(valor(q, 0, "EMPRESA"), " 01 - ALFA CARNES LTDA");
    EXPECT_EQ(valor(q, 0, "DATA_FATURAMENTO"), "2026-03-03 00:00:00");
    EXPECT_EQ(valor(q, 0, "descricao_cliente"), "100 - A");
    EXPECT_EQ(valor(q, 0, "Numero_nota_fiscal"), "1001");

    // Gross 1000 + 50 + 15 + 8 = 1073; deductions 30 + 120 + 92.50 + 15 + 20 + 8
    // = 285.50; net 1073 - 50 - 285.50 = 737.50; cost 20 x 20 kg = 400.
    const struct {
        const char* column;
        const char* value;
    } linha1[] = {
        {"QUANTIDADE", "2"},
        {"PESO", "20.000"},
        {"PESO_MEDIO", "10.00"},
        {"PRECO", "53.65"},
        {"VENDA_BRUTA", "1073.00"},
        {"FRETE", "50.00"},
        {"COMISSAO", "30.000"},
        {"ICMS", "120.00"},
        {"STIPI", "15.00"},
        {"PIS_COFINS", "92.50"},
        {"desconto", "20.00"},
        {"despesas_acessorias", "8.00"},
        {"CUSTO", "20.0000"},
        {"CUSTO_TOTAL", "400.0000"},
        {"VENDA_LIQUIDA", "737.50"},
        {"total_venda_liquida", "737.50"},
        {"venda_liquida1", "36.875"}, // 737.50 / 20 kg
        {"APURACAO", "337.50"},
        {"RESULTADO_LIQUIDO", "337.50"},
        {"prazo_medio", "21"}, // titles of 14 and 28 days
        // 53.65 - 50.00 (freight, not per unit) - 1.50 - 6.00 - 4.63 - 1.00
        {"VENDA_GERAL_AGENTE", "-9.48"},
        {"codigo_pais_empresa", "1058"},
        {"moeda_nacional", "1"},
        {"codigo_indice", "1"},
        {"numero_tabela", "<null>"},
        {"cifra_conversao", "R$"},
        {"USUARIO", ""},
    };
    for (const auto& k : linha1) {
        if (std::string(k.column) == "USUARIO")
            EXPECT_EQ(valor(q, 0, k.column), conn_.scalar("SELECT session_user").value_or("?"));
        else
            EXPECT_EQ(valor(q, 0, k.column), k.value) << k.column;
    }
    EXPECT_NEAR(numero(q, 0, "PERC_LIQUIDO_ITEM"), 337.50 / 1073.00 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 0, "PORCENTAGEM_CUSTO_AGENTE"), (1073.00 - 400) / 400 * 100, 1e-12);

    // The agent windows hold one row each; the date and the period both rows:
    // 12 units, 25 kg, gross 1173.00, net 837.50, cost 450.
    EXPECT_EQ(coluna(q, "QUANTIDADE_GERAL_AGENTE"), (Strings{"2", "10"}));
    EXPECT_EQ(coluna(q, "QUANTIDADE_GERAL_DATA"), (Strings{"12", "12"}));
    EXPECT_EQ(coluna(q, "PESO_GERAL"), (Strings{"25.000", "25.000"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA_GERAL_DATA"), (Strings{"1173.00", "1173.00"}));
    EXPECT_EQ(coluna(q, "total_venda_liquida_geral"), (Strings{"837.50", "837.50"}));
    EXPECT_EQ(coluna(q, "APURACAO_GERAL"), (Strings{"387.50", "387.50"}));
    EXPECT_EQ(coluna(q, "PESO_MEDIO_GERAL_DATA"), (Strings{"2.08", "2.08"})); // 25 / 12
    // Window prices divide by the row's own kind of divisor: weight for the
    // kilogram row (1173 / 25 kg), units for the unit row (1173 / 12).
    EXPECT_EQ(coluna(q, "PRECO_GERAL_DATA"), (Strings{"46.92", "97.75"}));
    EXPECT_EQ(coluna(q, "PRECO_GERAL_AGENTE"), (Strings{"53.65", "10.00"}));
    EXPECT_EQ(coluna(q, "venda_liquida_data"), (Strings{"33.50", "69.79"})); // 837.50 / 25, / 12
    EXPECT_EQ(coluna(q, "prazo_medio_geral_agente"), (Strings{"21", "<null>"}));
    EXPECT_NEAR(numero(q, 1, "CUSTO_GERAL"), 450.0 / 12, 1e-12);
    EXPECT_NEAR(numero(q, 0, "perc_margem"), (837.50 - 450) / 1173 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 1, "PERC_GERAL_DATA"), 387.50 / 1173 * 100, 1e-12);
}

TEST_F(Detalhado, complementaryInvoiceCountsOneUnitAndOneKilogram)
{
    // Invoice 1004: a price complement of 150.00 with no quantity or weight.
    korva::Query& q = abre("Q_Relatorio", periodo("05/03/2026", "05/03/2026"));
    ASSERT_EQ(q.recordCount(), 1u);
    EXPECT_EQ(valor(q, 0, "QUANTIDADE"), "1");
    EXPECT_EQ(valor(q, 0, "PESO"), "1");
    EXPECT_EQ(valor(q, 0, "PRECO"), "150.00");
    EXPECT_EQ(valor(q, 0, "CUSTO_TOTAL"), "20.0000");
    EXPECT_EQ(valor(q, 0, "APURACAO"), "130.00");
}

TEST_F(Detalhado, itemWithoutGrossSaleLowersTheNetByItsFreight)
{
    // Invoice 1005: value -12.00 and freight 12.00 make no gross sale; its
    // commission 3 and ICMS 2 are not deducted. 10 units at a cost of 5.
    korva::Query& q = abre("Q_Relatorio", periodo("06/03/2026", "06/03/2026"));
    ASSERT_EQ(q.recordCount(), 1u);
    EXPECT_EQ(valor(q, 0, "VENDA_BRUTA"), "0.00");
    EXPECT_EQ(valor(q, 0, "VENDA_LIQUIDA"), "-12.00");
    EXPECT_EQ(valor(q, 0, "venda_liquida1"), "-1.200");
    EXPECT_EQ(valor(q, 0, "APURACAO"), "-62.00");
    EXPECT_EQ(valor(q, 0, "PRECO"), "0.00");
    EXPECT_EQ(valor(q, 0, "PERC_LIQUIDO_ITEM"), "0");
}

TEST_F(Detalhado, twoInvoicesOfOneProductAndClientOnOneDayStayTwoRows)
{
    // Invoices 1002 (10 kg, 500.00) and 1003 (12 kg, 600.00) of ALCATRA to client 101.
    korva::Query& q = abre("Q_Relatorio", periodo("04/03/2026", "04/03/2026"));
    EXPECT_EQ(coluna(q, "Numero_nota_fiscal"), (Strings{"1002", "1003"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), (Strings{"500.00", "600.00"}));
    EXPECT_EQ(coluna(q, "CUSTO_TOTAL_GERAL_DATA"), (Strings{"660.0000", "660.0000"}));
    // By product they are one row.
    korva::Query& s = abre("Q_RelatorioSintetico", periodo("04/03/2026", "04/03/2026"));
    ASSERT_EQ(s.recordCount(), 1u);
    EXPECT_EQ(valor(s, 0, "PESO"), "22.000");
    EXPECT_EQ(valor(s, 0, "VENDA_BRUTA"), "1100.00");
    EXPECT_EQ(valor(s, 0, "PRECO"), "50.00");
}

TEST_F(Detalhado, lastSecondOfTheFinalDayIsInAndTheNextDayOut)
{
    // Invoice 1012 at 23:59:59 of the 31st (20.00), 1013 at 00:00:00 of April (30.00).
    auto mes = periodo("01/03/2026", "31/03/2026");
    mes.codigoProduto = 300;
    EXPECT_EQ(coluna(abre("Q_Relatorio", mes), "Numero_nota_fiscal"), Strings{"1012"});
    EXPECT_EQ(coluna(abre("Q_Relatorio", periodo("31/03/2026", "31/03/2026")), "VENDA_BRUTA"), Strings{"20.00"});
    EXPECT_EQ(coluna(abre("Q_Relatorio", periodo("01/04/2026", "01/04/2026")), "VENDA_BRUTA"), Strings{"30.00"});
}

TEST_F(Detalhado, priceTablesSplitTheRowsOnlyWhenListed)
{
    // Invoice 1007 sells PICANHA under table 001 (10 kg, 400.00) and 002 (5 kg, 180.00).
    auto f = periodo("10/03/2026", "10/03/2026");
    korva::Query& junto = abre("Q_Relatorio", f);
    EXPECT_EQ(coluna(junto, "VENDA_BRUTA"), Strings{"580.00"});
    EXPECT_EQ(coluna(junto, "numero_tabela"), Strings{"<null>"});

    f.exibirTabelaPreco = true;
    korva::Query& separado = abre("Q_Relatorio", f);
    EXPECT_EQ(coluna(separado, "numero_tabela"), (Strings{"001", "002"}));
    EXPECT_EQ(coluna(separado, "VENDA_BRUTA"), (Strings{"400.00", "180.00"}));
    EXPECT_EQ(coluna(separado, "PRECO"), (Strings{"40.00", "36.00"}));
    korva::Query& porProduto = abre("Q_RelatorioSintetico", f);
    EXPECT_EQ(coluna(porProduto, "numero_tabela"), (Strings{"001", "002"}));
    EXPECT_EQ(coluna(porProduto, "PESO"), (Strings{"10.000", "5.000"}));
}

TEST_F(Detalhado, itemWithoutClientIsOnlyInTheDetailedStatement)
{
    // Invoice 1010 has no client.
    const auto f = periodo("11/03/2026", "11/03/2026");
    korva::Query& q = abre("Q_Relatorio", f);
    EXPECT_EQ(coluna(q, "descricao_cliente"), Strings{" - "});
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), Strings{"250.00"});
    for (const char* resumida :
         {"Q_RelatorioSintetico", "Q_RelatorioSinteticoCliente", "Q_ResumoFaturamento", "Q_RelatorioSomenteResumo"})
        EXPECT_EQ(abre(resumida, f).recordCount(), 0u) << resumida;
}

// Invoice 1006 has no quantity, weight or value: every divisor and every
// gross sale of the period is 0. The statements still open, with 0 where
// they would divide by them.
TEST_F(Detalhado, periodWithoutQuantityWeightOrGrossSaleOpensWithZeroRatios)
{
    const auto f = periodo("07/03/2026", "07/03/2026");
    const struct {
        const char* query;
        std::vector<const char*> columns;
    } cases[] = {
        {"Q_Relatorio",
         {"PRECO_GERAL", "venda_liquida_geral", "CUSTO_GERAL", "perc_margem", "PRECO_GERAL_AGENTE", "PRECO_GERAL_DATA",
          "CUSTO_GERAL_AGENTE", "CUSTO_GERAL_DATA", "PERC_GERAL_DATA", "perc_liquida", "PESO_MEDIO_GERAL"}},
        {"Q_RelatorioSintetico",
         {"PRECO_GERAL", "venda_liquida_geral", "CUSTO_GERAL", "CUSTO_GERAL_AGENTE", "perc_margem",
          "PERC_APURACAO_GERAL", "PORCENTAGEM_CUSTO"}},
        {"Q_RelatorioSinteticoCliente",
         {"PRECO_GERAL", "PRECO_CLIENTE", "venda_liquida_geral", "CUSTO_GERAL", "CUSTO_GERAL_AGENTE", "CUSTO_CLIENTE",
          "perc_margem", "perc_margem_cliente", "PERC_LIQUIDO_CLIENTE", "PERC_LIQUIDO_GERAL"}},
    };
    for (const auto& k : cases) {
        korva::Query& q = abre(k.query, f);
        ASSERT_EQ(q.recordCount(), 1u) << k.query;
        for (const char* c : k.columns)
            EXPECT_EQ(numero(q, 0, c), 0.0) << k.query << ' ' << c;
    }
}

} // namespace
