/*
 * Rebuilds, from the rows a statement was printed from, a check of its printed figures against
 * independent item sums. reconcile() first makes sure the two item-sum queries are open and reads
 * them into ItemSums, then branches on the statement. A branch fills the pairs and, where the
 * statement has them, the walk and the exceptions, and notes the names of the queries it used.
 * Only after the branch are the origin lines added, because the row counts at their end follow
 * that list of names. The figures for the walk are taken from the last rows of the sources.
 */
#include "reports/sales_result/layouts/reconciliation/statement_reconciliation.h"

#include "data/database.h"
#include "data/query.h"
#include "reports/sales_result/layouts/reconciliation/item_sums.h"
#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/layouts/reconciliation/statement_pairs.h"
#include "reports/sales_result/layouts/reconciliation/walk.h"
#include "reports/sales_result/queries/query_binding.h"

#include <libpq-fe.h>

#ifndef KORVA_VERSION
// A build that defines no version still compiles; the empty text is printed as "(sem versão)"
// among the origin lines.
#define KORVA_VERSION ""
#endif

namespace korva::reconciliation {

namespace {

// The period's line of a statement's source (its last row).
WalkFigures periodLine(const Query& main, const QString& accessories)
{
    // The source repeats or accumulates its period totals so that the last row holds them. An
    // empty source, a NULL or a column it lacks gives 0 instead of an error, so a misspelt name
    // here shows up only as a zero figure.
    const auto at = [&main](const char* column) { return lastRow(main, QString::fromLatin1(column)); };
    WalkFigures f;
    f.gross = at("VENDA_BRUTA_GERAL");
    f.freight = at("FRETE_GERAL");
    f.commission = at("COMISSAO_GERAL");
    f.icms = at("ICMS_GERAL");
    f.pisCofins = at("PIS_COFINS_GERAL");
    f.stipi = at("STIPI_GERAL");
    f.discount = at("DESCONTO_GERAL");
    // The caller passes this name because the sources do not agree on it: the by-product one has
    // DESP_ACESSORIAS_GERAL, the others DESPESAS_ACESSORIAS_GERAL.
    f.accessories = lastRow(main, accessories);
    f.net = at("TOTAL_VENDA_LIQUIDA_GERAL");
    f.cost = at("CUSTO_TOTAL_GERAL");
    return f;
}

// The detailed statement's net of the period, from Q_Total.
WalkFigures detailedWalk(const Query& main, const Query& total)
{
    // The sales half of the walk comes from `main`; what follows comes from `total`, whose _D
    // columns give the returns and whose _L columns give the net of both.
    WalkFigures f = periodLine(main, QStringLiteral("DESPESAS_ACESSORIAS_GERAL"));
    const auto at = [&total](const char* column) { return lastRow(total, QString::fromLatin1(column)); };
    f.returnsNet = at("TOTAL_VENDA_LIQUIDA_GERAL_D");
    f.netOfPeriod = at("TOTAL_VENDA_LIQUIDA_GERAL_L");
    f.returnsCost = at("CUSTO_TOTAL_GERAL_D");
    f.netCost = at("CUSTO_TOTAL_GERAL_L");
    // Not a line of the walk: walk() uses it only as the divisor when it checks the percentage.
    f.netGross = at("VENDA_BRUTA_GERAL_L");
    f.result = at("MARGEM_CONTIBUICAO_L");
    f.percentage = at("PERC_MARGEM_CONTIBUICAO_L");
    return f;
}

// A summarised statement's net line, as its summary step computes it.
WalkFigures summarisedWalk(Query& main, Query& returns, bool byProduct)
{
    WalkFigures f = periodLine(main, byProduct ? QStringLiteral("DESP_ACESSORIAS_GERAL")
                                               : QStringLiteral("DESPESAS_ACESSORIAS_GERAL"));
    // Without sales rows there is no last row to compute the net line from, so the figures of the
    // returns and of the net line stay at 0.
    if (main.isEmpty())
        return f;
    // The net line is computed from the row the cursor stands on, so `main` goes to its last row
    // for the period's totals. Its place is noted first and restored afterwards, as the caller's
    // query is shared with the layouts.
    const std::size_t row = main.recNo();
    main.last();
    QueryDataSource sales(main);
    QueryDataSource deductions(returns);
    const std::vector<NetValue> net =
        netValues(byProduct ? NetLine::PeriodByProduct : NetLine::PeriodByClient, sales, deductions);
    main.moveTo(row);
    // Read by row number, so the cursor of `returns` does not matter; a list without rows gives 0.
    f.returnsNet = valueAt(returns, 0, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"));
    f.returnsCost = valueAt(returns, 0, QStringLiteral("CUSTO_TOTAL_GERAL"));
    // The indexes follow the order in which netValues() lists the values of the net line. Adding
    // or moving a value there must be matched here, and the list needs at least fifteen entries.
    f.netGross = net[2].value;
    f.netOfPeriod = net[3].value;
    f.netCost = net[4].value;
    f.result = net[12].value;
    f.percentage = net[14].value;
    return f;
}

// Counts the items that explain why a margin may look odd. Each prefix stands for a group of
// columns: SEM_CUSTO reads SEM_CUSTO_ITENS, SEM_CUSTO_VALOR and SEM_CUSTO_NOTAS.
std::vector<ExceptionLine> exceptions(const ItemSums& sums, const RowFilter& items, bool listsWithoutClient)
{
    std::vector<ExceptionLine> lines;
    const auto line = [&](const QString& caption, const QString& prefix, bool amount) {
        lines.push_back({caption, sums.sales(prefix + QStringLiteral("_ITENS"), items).toInteger(),
                         amount ? sums.sales(prefix + QStringLiteral("_VALOR"), items) : Decimal(),
                         sums.salesInvoices(prefix + QStringLiteral("_NOTAS"), items)});
    };
    line(QStringLiteral("Itens sem custo médio composto no almoxarifado (custo 0)"), QStringLiteral("SEM_CUSTO"), true);
    line(QStringLiteral("Itens em moeda diferente da nacional (custo pelo fator da nota; margem não comparável)"),
         QStringLiteral("MOEDA_ESTRANGEIRA"), true);
    // Passing false leaves the amount at 0 and never asks for a SEM_COTACAO_VALOR column.
    line(QStringLiteral("Itens cuja moeda não tinha cotação na data da conversão"), QStringLiteral("SEM_COTACAO"),
         false);
    // This line applies withoutClient whatever `items` is, so a statement that leaves these items
    // out still tells how many there are and what they sold for. The flag changes the caption
    // alone.
    lines.push_back({listsWithoutClient ? QStringLiteral("Itens sem cliente")
                                        : QStringLiteral("Itens sem cliente (fora deste demonstrativo)"),
                     sums.sales(QStringLiteral("ITENS"), withoutClient).toInteger(),
                     sums.sales(QStringLiteral("VENDA_BRUTA"), withoutClient),
                     sums.salesInvoices(QStringLiteral("NOTAS"), withoutClient)});
    return lines;
}

} // namespace

Reconciliation reconcile(const StatementSources& s)
{
    const ReportFilters& filters = s.print->filters;
    Query& vendas = s.query(QStringLiteral("Q_ConciliacaoVendas"));
    Query& devolucoes = s.query(QStringLiteral("Q_ConciliacaoDevolucoes"));
    // Both queries are opened together, even if only one is inactive, so that sales and deductions
    // share the same filters. A second pass that sets openItemSums to false reuses them only when
    // both are active.
    if (s.openItemSums || !vendas.active() || !devolucoes.active()) {
        AbrirConsulta(vendas, filters);
        AbrirConsulta(devolucoes, filters);
    }
    ItemSums sums;
    sums.read(vendas, devolucoes);

    Reconciliation r;
    QStringList queries;
    // Left without a condition: the detailed statement takes items with and without a client
    // alike.
    const RowFilter all;
    switch (s.statement) {
    case Statement::Detailed: {
        Query& main = s.query(QStringLiteral("Q_Relatorio"));
        Query& total = s.query(QStringLiteral("Q_Total"));
        // Used for the pairs and again by the noSales filter below, which holds it by reference.
        const auto dates = dateTotals(main);
        const auto blocks = returnsLists(s.query(QStringLiteral("Q_DevolucoesPorData")));
        r.pairs = detailedPairs(sums, dates, blocks, total, main);
        walk(detailedWalk(main, total), sums, all, r);
        r.exceptions = exceptions(sums, all, true);
        // A day counts as without sales when Q_Relatorio has no row for it. With sales on the 1st
        // and 3rd and a return on the 2nd, the lookup fails for the 2nd and that return is counted
        // here.
        const RowFilter noSales = [&dates](const SumRow& row) { return dates.find(row.day) == dates.end(); };
        r.exceptions.push_back({QStringLiteral("Devoluções e bonificações em datas sem vendas"),
                                sums.deductions(QStringLiteral("ITENS"), noSales).toInteger(),
                                sums.deductions(QStringLiteral("VENDA_BRUTA"), noSales),
                                sums.deductionInvoices(QStringLiteral("NOTAS"), noSales)});
        queries << QStringLiteral("Q_Relatorio") << QStringLiteral("Q_DevolucoesPorData") << QStringLiteral("Q_Total");
        break;
    }
    case Statement::ByProduct:
    case Statement::ByClient: {
        const bool byProduct = s.statement == Statement::ByProduct;
        const QString mainName =
            byProduct ? QStringLiteral("Q_RelatorioSintetico") : QStringLiteral("Q_RelatorioSinteticoCliente");
        const QString returnsName =
            byProduct ? QStringLiteral("Q_DevolucaoSintetico") : QStringLiteral("Q_DevolucaoSinteticoCliente");
        Query& main = s.query(mainName);
        r.pairs = summarisedPairs(sums, main, s.query(returnsName));
        // Q_ResumoFaturamento belongs to the by-product statement alone; its pairs come after the
        // summarised ones, and the query is listed below under the same condition.
        if (byProduct)
            for (Pair& p : productLinePairs(sums, s.query(returnsName), s.query(QStringLiteral("Q_ResumoFaturamento"))))
                r.pairs.push_back(std::move(p));
        // The summarised statements leave out items without a client, so the item sums must be
        // narrowed in the same way; otherwise those items would appear as a rounding difference in
        // the walk.
        walk(summarisedWalk(main, s.query(returnsName), byProduct), sums, withClient, r);
        r.exceptions = exceptions(sums, withClient, false);
        queries << mainName << returnsName;
        if (byProduct)
            queries << QStringLiteral("Q_ResumoFaturamento");
        break;
    }
    case Statement::SummaryOnly:
        // This statement gets no walk, so r.walkLines and r.walk stay empty.
        r.pairs = summaryOnlyPairs(sums, s.query(QStringLiteral("Q_RelatorioSomenteResumo")));
        r.exceptions = exceptions(sums, withClient, false);
        queries << QStringLiteral("Q_RelatorioSomenteResumo");
        break;
    case Statement::ReturnsAnalytic:
    case Statement::ReturnsByProduct:
    case Statement::ReturnsByClient: {
        const QString name = s.statement == Statement::ReturnsAnalytic ? QStringLiteral("Q_Devolucoes")
                             : s.statement == Statement::ReturnsByProduct
                                 ? QStringLiteral("Q_DevolucaoSintetico")
                                 : QStringLiteral("Q_DevolucaoSinteticoCliente");
        // The flag selects what the list is compared with, and must agree with the query chosen
        // just above.
        r.pairs = returnsOnlyPairs(sums, s.query(name), s.statement == Statement::ReturnsAnalytic);
        queries << name;
        break;
    }
    }
    queries << QStringLiteral("Q_ConciliacaoVendas") << QStringLiteral("Q_ConciliacaoDevolucoes");

    for (const QString& line : s.headerLines) {
        // Splits at the first colon and keeps it with the caption: "Hora: 10:30" gives "Hora:" and
        // "10:30". Without a colon the index is -1, so the caption is empty and the whole line
        // becomes the value.
        const qsizetype colon = line.indexOf(u':');
        r.sources.push_back({line.left(colon + 1), line.mid(colon + 1).trimmed()});
    }
    // Runs on the connection of the item sums, so the database, version and time are those of the
    // server that supplied the figures.
    Query origin(vendas.database());
    origin.setSql(QStringLiteral("SELECT to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS') AS agora, "
                                 "current_database() AS banco, current_setting('server_version') AS versao"));
    origin.open();
    const PGconn* conn = vendas.database().handle();
    // Without a connection handle the host and port are left empty and the line shows the server
    // version alone.
    const QString host =
        conn ? QString::fromUtf8(PQhost(conn)) + QStringLiteral(":") + QString::fromUtf8(PQport(conn)) : QString();
    r.sources.push_back({QStringLiteral("Banco de dados:"), origin.fieldByName(QStringLiteral("banco")).asString()});
    r.sources.push_back({QStringLiteral("Servidor:"), host + QStringLiteral(" (PostgreSQL ") +
                                                          origin.fieldByName(QStringLiteral("versao")).asString() +
                                                          QStringLiteral(")")});
    r.sources.push_back({QStringLiteral("Hora do servidor:"), origin.fieldByName(QStringLiteral("agora")).asString()});
    const QString version = QStringLiteral(KORVA_VERSION);
    r.sources.push_back(
        {QStringLiteral("Versão do programa:"), version.isEmpty() ? QStringLiteral("(sem versão)") : version});
    // The value text stays empty here, as the count is carried in the numeric member. The item-sum
    // queries were appended last and so close the list.
    for (const QString& name : queries)
        r.sources.push_back(
            {QStringLiteral("Linhas de %1:").arg(name), {}, static_cast<long long>(s.query(name).recordCount())});
    return r;
}

} // namespace korva::reconciliation
