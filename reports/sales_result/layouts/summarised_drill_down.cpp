// The rows behind the summarised statements' lines. Their rows are sums per
// product (and client), so the items come from one Q_Relatorio of the same
// run's filters, kept to the keys (product, currency, price table, unit,
// client) of the rows the line sums; a product's line narrows the query to
// that product. Returns blocks list their rows as they are.
#include "reports/sales_result/layouts/summarised_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/net_lines.h"

namespace korva {

using report::LineRows;

namespace {

// Both lists keep the order in which the other lines pass their fields to figuresOf: quantity,
// weight, gross sale, net sale, total cost, margin. A name out of place would show one figure as
// another.
Figures netFigures(const std::vector<NetValue>& values, summarised::Statement statement)
{
    static const std::array<const char*, kFigureCount> byProduct{"vQtdeSint",     "vPesoSint",  "vVendaBrutaSint",
                                                                 "vVendaLiqSint", "vCustoSint", "vMargemContribSint"};
    static const std::array<const char*, kFigureCount> byClient{"vQtdeSintCli",       "vPesoSintCli",
                                                                "vVendaBrutaSintCli", "vVendaLiqSintCli",
                                                                "vCustoSintCli",      "vMargemContribSintCli"};
    return figuresOf(values, statement == summarised::Statement::ByProduct ? byProduct : byClient);
}

} // namespace

// Appends the invoice items behind main_'s rows first to last. The client joins the keys by client
// because the same product may be sold to several clients: narrowing the query to the product
// alone would still bring the other clients' items.
void SummarisedLayout::appendItems(DrillDown& drill, long long first, long long last, int sign)
{
    QStringList fields{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("CIFRA_CONVERSAO"),
                       QStringLiteral("NUMERO_TABELA"), QStringLiteral("UNIDADE")};
    if (statement_ == summarised::Statement::ByClient)
        fields << QStringLiteral("DESCRICAO_CLIENTE");
    ReportFilters filters = print_.filters;
    // A total over a single row takes this branch too. The filters are a copy, so the product set
    // here does not reach the run's own filters.
    if (first == last) { // one product: the server keeps to it
        const PositionKept kept(main_);
        main_.moveTo(first);
        filters.codigoProduto = main_.value(u"CODIGO_PRODUTO").toDouble();
    }
    itemQueries().appendMatching(drill.items, QStringLiteral("Q_Relatorio"), filters, main_, first, last, fields, sign,
                                 &salesItem);
}

// Made at the first line opened, on the main query's database, and kept for the next ones.
ItemQueries& SummarisedLayout::itemQueries()
{
    if (!itemQueries_)
        itemQueries_ = std::make_unique<ItemQueries>(main_.query().database());
    return *itemQueries_;
}

// The height on the page is not used: a period line is told apart by the offset the line itself
// carries. Without an open main query or any rows there is nothing to trace.
std::optional<DrillDown> SummarisedLayout::drillDown(const LineRows& line, double)
{
    Query& main = main_.query();
    if (!main.active() || line.empty())
        return std::nullopt;
    const PositionKept kept(main_); // as the pages left it

    DrillDown drill;
    switch (TraceId(line.id)) {
    case TraceId::ProductLine:
        // The row is passed as both first and last, which makes appendItems narrow the query to
        // its product.
        appendItems(drill, line.first, line.first, 1);
        main_.moveTo(line.first);
        drill.caption =
            QStringLiteral("Produto: %1 - %2")
                .arg(main_.value(u"CODIGO_PRODUTO").toString(), main_.value(u"DESCRICAO_PRODUTO").toString());
        if (statement_ == summarised::Statement::ByClient)
            drill.caption += QStringLiteral(" (") + main_.value(u"DESCRICAO_CLIENTE").toString() + QStringLiteral(")");
        drill.printed =
            figuresOf(main_, {"QUANTIDADE", "PESO", "VENDA_BRUTA", "TOTAL_VENDA_LIQUIDA", "CUSTO_TOTAL", "APURACAO"});
        return drill;
    case TraceId::ProductLineSummary:
        if (!productLines_)
            return std::nullopt;
        return itemQueries().productLine(*productLines_, line.first, print_.filters);
    case TraceId::ClientTotal:
        appendItems(drill, line.first, line.last, 1);
        // The client's totals and name are read on the last row of the group, after the items have
        // been gathered.
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Cliente: ") + main_.value(u"DESCRICAO_CLIENTE").toString();
        drill.printed = figuresOf(main_, {"QUANTIDADE_CLIENTE", "PESO_CLIENTE", "VENDA_BRUTA_CLIENTE",
                                          "TOTAL_VENDA_LIQUIDA_CLIENTE", "CUSTO_TOTAL_CLIENTE", "APURACAO_CLIENTE"});
        return drill;
    case TraceId::ReturnsType:
    case TraceId::ReturnsReason:
    case TraceId::ReturnsClient:
    case TraceId::ReturnsBlock:
        // The last argument can be true for the block's own line only, and then only if
        // returnsPeriodTotals_ is set.
        return returnsLine(returns_, line.id, line.first, line.last,
                           TraceId(line.id) == TraceId::ReturnsBlock && returnsPeriodTotals_);
    case TraceId::PeriodTotals: {
        DrillDown period = periodLine(line);
        // periodLine leaves the caption empty when the click falls at kProductLinesTop or below,
        // and that becomes no drill-down here.
        if (period.caption.isEmpty())
            return std::nullopt;
        return period;
    }
    default: return std::nullopt;
    }
}

// "Total Geral:" above the returns block, "Total Líquido:" under it; the
// product-line grid below is a block of its own.
DrillDown SummarisedLayout::periodLine(const LineRows& line)
{
    DrillDown drill;
    const double strip = line.offsetMm();
    // The bounds are half-open: an offset of exactly kReturnsTop already belongs to the net line,
    // one of exactly kProductLinesTop to neither.
    if (strip < kReturnsTop) {
        appendItems(drill, line.first, line.last, 1);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Geral:");
        drill.printed = figuresOf(main_, {"QUANTIDADE_GERAL", "PESO_GERAL", "VENDA_BRUTA_GERAL",
                                          "TOTAL_VENDA_LIQUIDA_GERAL", "CUSTO_TOTAL_GERAL", "APURACAO_GERAL"});
    } else if (strip < kProductLinesTop) {
        appendItems(drill, line.first, line.last, 1);
        // The returns are read just below, so they have to be open first; the summary's step may
        // not have opened them yet.
        if (!returnsOpened_)
            openSummarySources();
        // The net line is sales less returns, hence the sign of -1 against the 1 of the sales:
        // items of 100 sold and 30 returned count as 70.
        appendAll(drill.items, returns_, -1, &returnsItem);
        // Moved only now, after the items and the returns, so that the net values are worked out
        // with the source on the line's last row.
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Líquido:");
        drill.printed = netFigures(netValues(net_, main_, returns_), statement_);
    }
    return drill;
}

} // namespace korva
