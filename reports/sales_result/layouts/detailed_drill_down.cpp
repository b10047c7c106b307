// The rows behind the detailed statement's total lines. Its rows are the
// invoice items themselves (one per invoice, product and client), listed as
// they are; a date's returns are the rows of Q_DevolucoesPorData of that
// date, the period's all of them.
#include "reports/sales_result/layouts/detailed_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/net_lines.h"

#include <QLocale>

namespace korva {

using report::LineRows;

namespace {

// Follows the design of the date footer: the returns block starts at 6.9 and is 9.0 high, so 15.9.
// The rule at 16.4 and the net line at 17.2 lie beyond it. Moving these there means changing this
// value.
constexpr double kDateReturnsEnd = 15.9; // the date footer's returns block ends here
// Both limits fall in the gaps of the summary: sales are at 2.4, returns at 12.7 with their
// percentage at 17.2, the net at 22.5.
constexpr double kPeriodReturnsTop = 12.0;
constexpr double kPeriodNetTop = 22.0;

QString dateText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

std::optional<DrillDown> DetailedLayout::drillDown(const LineRows& line, double yMm)
{
    // A closed query or a line without rows has nothing to list.
    if (!Q_Relatorio.active() || line.empty())
        return std::nullopt;
    // line.top is in hundredths of a millimetre. The offset is added because a printed line may be
    // a later piece of its band: with top 5000, y 63 and offset 0 the point lies 13 mm into the
    // band, which in the summary is the returns line.
    const double inBand = yMm - line.top / 100.0 + line.offsetMm();
    // Lives until the function returns, so the moves of main_ below and in the functions called
    // are undone on every way out.
    const PositionKept kept(main_); // as the pages left it

    DrillDown drill;
    switch (TraceId(line.id)) {
    case TraceId::AgentTotal:
        // appendRows() puts the position back when it ends, so the move to the last row has to
        // come after it. Caption and figures are then read from that row of the group.
        appendRows(drill.items, main_, line.first, line.last, 1, &salesItem);
        main_.moveTo(line.last);
        drill.caption =
            QStringLiteral("Total Agente: %1 - %2")
                .arg(main_.value(u"CODIGO_REPRESENTANTE").toString(), main_.value(u"NOME_REPRESENTANTE").toString());
        drill.printed = figuresOf(main_, {"QUANTIDADE_GERAL_AGENTE", "PESO_GERAL_AGENTE", "VENDA_BRUTA_GERAL_AGENTE",
                                          "VENDA_LIQUIDA_AGENTE", "CUSTO_TOTAL_GERAL_AGENTE", "APURACAO_GERAL_AGENTE"});
        return drill;
    case TraceId::DateTotal:
        // The total line and the net line belong to the same footer and carry the same trace id;
        // what tells them apart is how far into the band the piece starts.
        if (line.offsetMm() >= kDateReturnsEnd)
            return dateNet(line);
        appendRows(drill.items, main_, line.first, line.last, 1, &salesItem);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Data: ") + dateText(main_.value(u"DATA_FATURAMENTO").toDateTime().date());
        drill.printed = figuresOf(main_, {"QUANTIDADE_GERAL_DATA", "PESO_GERAL_DATA", "VENDA_BRUTA_GERAL_DATA",
                                          "TOTAL_VENDA_LIQUIDA_DATA", "CUSTO_TOTAL_GERAL_DATA", "APURACAO_GERAL_DATA"});
        return drill;
    case TraceId::ReturnsType:
    case TraceId::ReturnsReason:
    case TraceId::ReturnsClient:
    case TraceId::ReturnsBlock: {
        // first and last count rows of the returns here, while the outer range holds the
        // statement's rows around the block. Without an outer row there is no date to show.
        if (line.outerLast < line.outerFirst)
            return std::nullopt;
        main_.moveTo(line.outerFirst);
        const QDate date = main_.value(u"DATA_FATURAMENTO").toDateTime().date();
        // Has to come before returnsLine(), since first and last are positions among the rows of
        // this one date.
        returns_->showDate(date);
        drill = returnsLine(returns_->source(), line.id, line.first, line.last, false);
        drill.caption += QStringLiteral(" (") + dateText(date) + QStringLiteral(")");
        return drill;
    }
    case TraceId::PeriodTotals: return periodLine(line, inBand);
    default: return std::nullopt;
    }
}

// "Total Líquido:" under a date's returns: the date's sales less its returns.
DrillDown DetailedLayout::dateNet(const LineRows& line)
{
    DrillDown drill;
    appendRows(drill.items, main_, line.first, line.last, 1, &salesItem);
    main_.moveTo(line.last);
    const QDate date = main_.value(u"DATA_FATURAMENTO").toDateTime().date();
    returns_->showDate(date);
    report::DataSource& returns = returns_->source();
    // Returns count negatively, so the items add up to the net: a sale of 100.00 and a return of
    // 30.00 give 70.00, to be compared with vVendaLiquida.
    appendAll(drill.items, returns, -1, &returnsItem);
    drill.caption = QStringLiteral("Total Líquido: ") + dateText(date);
    // Computed anew from the date's last row and its returns. The report's variables are set again
    // at each date footer and so can hold another date's values by now.
    drill.printed =
        figuresOf(netValues(NetLine::Date, main_, returns), {"vQtdeLiquida", "vPesoLiquido", "vVendaBrutaLiq",
                                                             "vVendaLiquida", "vCustoTotalLiq", "vMargemContrib"});
    return drill;
}

void DetailedLayout::appendPeriodReturns(DrillDown& drill, int sign)
{
    // With the query closed the list simply gets no returns. Otherwise every row of the period is
    // added, with the sign the caller needs: 1 for the returns line, -1 for the net.
    if (!Q_DevolucoesPorData.active())
        return;
    QueryDataSource all(Q_DevolucoesPorData);
    appendAll(drill.items, all, sign, &returnsItem);
}

// The summary's three lines: the period's sales, its returns and bonus
// sales (as Q_Total totals them), and the net of both.
DrillDown DetailedLayout::periodLine(const LineRows& line, double inBand)
{
    DrillDown drill;
    // The summary's three lines share one trace id, so the height decides: below 12.0 mm the
    // sales, from there to below 22.0 the returns, from 22.0 on the net.
    if (inBand < kPeriodReturnsTop) {
        appendRows(drill.items, main_, line.first, line.last, 1, &salesItem);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Vendas Período:");
        drill.printed = figuresOf(main_, {"QUANTIDADE_GERAL", "PESO_GERAL", "VENDA_BRUTA_GERAL",
                                          "TOTAL_VENDA_LIQUIDA_GERAL", "CUSTO_TOTAL_GERAL", "APURACAO_GERAL"});
        return drill;
    }
    // The totals may not be open yet. Opening them moves Q_Relatorio to its last row, which
    // drillDown() undoes through the position it keeps.
    if (!Q_Total.active() || Q_Total.isEmpty())
        openSummarySources();
    QueryDataSource totals(Q_Total);
    totals.first();
    if (inBand < kPeriodNetTop) {
        appendPeriodReturns(drill, 1);
        drill.caption = QStringLiteral("Total Dev./Bonificações Período:");
        drill.printed =
            figuresOf(totals, {"QUANTIDADE_GERAL_D", "PESO_GERAL_D", "VENDA_BRUTA_GERAL_D",
                               "TOTAL_VENDA_LIQUIDA_GERAL_D", "CUSTO_TOTAL_GERAL_D", "MARGEM_CONTIBUICAO_D"});
        return drill;
    }
    // Sales enter with 1 and returns with -1, so the signed sum is comparable with the net columns
    // ending in _L.
    appendRows(drill.items, main_, line.first, line.last, 1, &salesItem);
    appendPeriodReturns(drill, -1);
    drill.caption = QStringLiteral("Total Líquido Período:");
    drill.printed = figuresOf(totals, {"QUANTIDADE_GERAL_L", "PESO_GERAL_L", "VENDA_BRUTA_GERAL_L",
                                       "TOTAL_VENDA_LIQUIDA_GERAL_L", "CUSTO_TOTAL_GERAL_L", "MARGEM_CONTIBUICAO_L"});
    return drill;
}

} // namespace korva
