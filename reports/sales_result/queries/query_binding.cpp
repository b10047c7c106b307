/*
 * Fills the parameters of the report queries from the filters and opens them.
 * bindStandardParameters holds one table from parameter name to binding step and runs just the
 * steps whose name the query uses, so one set serves queries with different parameters. Both
 * AbrirConsulta forms and openTotals close the query, bind, then open it. openTotals also carries
 * the grand totals over from the sales query, which must therefore be open and on a row
 * beforehand.
 */
#include "reports/sales_result/queries/query_binding.h"

#include "numbers/date_text.h"

#include <QDateTime>
#include <QTime>

#include <functional>
#include <utility>

namespace korva {

namespace {

// The Q_Relatorio grand totals that Q_Total takes as X_V.
const char* const kTotaisVenda[] = {
    "CUSTO_TOTAL_GERAL",
    "QUANTIDADE_GERAL",
    "PESO_GERAL",
    "VENDA_BRUTA_GERAL",
    "COMISSAO_GERAL",
    "ICMS_GERAL",
    "STIPI_GERAL",
    "PIS_COFINS_GERAL",
    "DESCONTO_GERAL",
    "DESPESAS_ACESSORIAS_GERAL",
    "TOTAL_VENDA_LIQUIDA_GERAL",
};

// Case is ignored because the names in the binding table mix upper and lower case and need not
// match the spelling in the SQL.
bool usesParam(const QStringList& names, const QString& name)
{
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QDateTime midnight(const QDate& date) { return calendarDateTime(date); }

} // namespace

void bindStandardParameters(Query& query, const ReportFilters& f, const QDate& dataInicial, const QDate& dataFinal)
{
    // Decides the two currency parameters together: converting binds FILTRA_MOEDA 0 with the
    // target currency, and filtering binds 1 with the currency to filter by.
    const bool converte = f.moeda == 1;
    // The steps capture the arguments by reference and run only within this call. VENDAS and
    // TRANSFERENCIA each carry a letter when their kind is wanted and a blank when not: vendas 0
    // gives "V" and " ", 1 gives " " and "R", 2 gives "V" and "R".
    const std::pair<const char*, std::function<void(Param&)>> binders[] = {
        {"p_codigo_representante", [&](Param& p) { p.setAsFloat(f.codigoRepresentante); }},
        {"codigo_cliente", [&](Param& p) { p.setAsFloat(f.codigoCliente); }},
        {"sequencial_pedido", [&](Param& p) { p.setAsFloat(f.sequencialPedido); }},
        {"codigo_produto", [&](Param& p) { p.setAsFloat(f.codigoProduto); }},
        {"p_data_inicial", [&](Param& p) { p.setAsDateTime(midnight(dataInicial)); }},
        {"p_data_final", [&](Param& p) { p.setAsDateTime(midnight(dataFinal)); }},
        {"cliente_matriz", [&](Param& p) { p.setAsString(f.cnpjMatriz); }},
        {"utiliza_quebra_motivo", [&](Param& p) { p.setAsFloat(f.quebraMotivoDevolucao ? 1 : 0); }},
        {"sequencial_linha", [&](Param& p) { p.setAsFloat(f.vFiltraLinhaProduto); }},
        {"codigo_almoxarifado", [&](Param& p) { p.setAsFloat(f.codigoAlmoxarifado); }},
        {"sequencial_regiao_venda", [&](Param& p) { p.setAsFloat(f.sequencialRegiaoVenda); }},
        {"categoria_saida", [&](Param& p) { p.setAsFloat(f.categoriaPedido); }},
        {"sequencial_tipo_cliente", [&](Param& p) { p.setAsFloat(f.vSequencialTipoCliente); }},
        {"VENDAS", [&](Param& p) { p.setAsString(f.vendas == 1 ? QStringLiteral(" ") : QStringLiteral("V")); }},
        {"TRANSFERENCIA", [&](Param& p) { p.setAsString(f.vendas == 0 ? QStringLiteral(" ") : QStringLiteral("R")); }},
        {"Empresa", [&](Param& p) { p.setAsFloat(f.Empresa); }},
        {"TabelaPreco", [&](Param& p) { p.setAsFloat(f.TabelaPreco); }},
        {"FILTRA_MOEDA", [&](Param& p) { p.setAsFloat(converte ? 0 : 1); }},
        {"CODIGO_MOEDA", [&](Param& p) { p.setAsFloat(converte ? f.converterPara : f.filtrarMoeda); }},
        {"DATA_COTACAO",
         [&](Param& p) {
             // The date and the rate below test opposite modes, so at most one of them has a
             // value. The other is cleared rather than skipped, so no value from an earlier
             // opening stays bound.
             if (converte && f.converterParaModo == 0)
                 p.setAsDate(f.dataCotacao);
             else
                 p.clear();
         }},
        {"VALOR_COTACAO",
         [&](Param& p) {
             if (converte && f.converterParaModo == 1)
                 p.setAsFloat(f.valorCotacao);
             else
                 p.clear();
         }},
        {"LISTA_TABELA_PRECO", [&](Param& p) { p.setAsFloat(f.exibirTabelaPreco ? 1 : 0); }},
        {"lista_chave_2", [&](Param& p) { p.setAsDecimalArray(f.keyLists.empresas); }},
        {"lista_chave_5", [&](Param& p) { p.setAsDecimalArray(f.keyLists.linhasProduto); }},
        {"lista_chave_4", [&](Param& p) { p.setAsDecimalArray(f.keyLists.tabelasPreco); }},
    };
    const QStringList names = query.paramNames();
    // The name is checked before paramByName is called, so a parameter the SQL lacks is never
    // asked for.
    for (const auto& [name, bind] : binders)
        if (usesParam(names, QLatin1String(name)))
            bind(query.paramByName(QLatin1String(name)));
}

Query& AbrirConsulta(Query& query, const ReportFilters& filters, const QDate& dataInicial, const QDate& dataFinal)
{
    query.close();
    bindStandardParameters(query, filters, dataInicial, dataFinal);
    query.open();
    return query;
}

Query& AbrirConsulta(Query& query, const ReportFilters& filters)
{
    return AbrirConsulta(query, filters, filters.dataInicial, filters.dataFinal);
}

Query& openTotals(Query& qTotal, const ReportFilters& filters, const Query& qRelatorio)
{
    qTotal.close();
    bindStandardParameters(qTotal, filters, filters.dataInicial, filters.dataFinal);
    for (const char* total : kTotaisVenda) {
        // ICMS_GERAL, for one, goes to ICMS_GERAL_V. There is no usesParam check here, so the SQL
        // of qTotal is expected to have each of these parameters.
        Param& p = qTotal.paramByName(QLatin1String(total) + QStringLiteral("_V"));
        const Field field = qRelatorio.fieldByName(QLatin1String(total));
        // A null total is passed on as null, not as zero. Other totals travel as decimal text,
        // which avoids rounding through a double.
        if (field.isNull())
            p.clear();
        else
            p.setAsDecimal(field.asDecimalText());
    }
    qTotal.open();
    return qTotal;
}

} // namespace korva
