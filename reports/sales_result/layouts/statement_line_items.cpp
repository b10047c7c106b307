// The lines of the comparison's and the chart's pages come from rows kept in
// memory: their items are read again, per period, from the invoice items.
#include "reports/sales_result/layouts/comparison/comparison_drill_down.h"
#include "reports/sales_result/layouts/statement_layout.h"

#include "data/query.h"

namespace korva {

std::optional<DrillDown> StatementLayout::openLine(const report::LineRows& line, double yMm)
{
    const auto id = TraceId(line.id);
    if (id != TraceId::ComparisonLine && id != TraceId::ChartLine)
        return drillDown(line, yMm);
    if (!context_.print || line.empty())
        return std::nullopt;
    std::optional<comparison::LineChoice> choice;
    if (id == TraceId::ComparisonLine && comparisonPage_ && comparisonPage_->shown())
        choice = comparison::choiceAt(comparisonPage_->shown()->first, line.first);
    else if (id == TraceId::ChartLine && marginChart_)
        choice = comparison::chartChoiceAt(marginChart_->shown(), line.first);
    if (!choice)
        return std::nullopt;
    if (!comparisonItems_)
        comparisonItems_ = std::make_unique<ItemQueries>(context_.query(mainQuery_).database());
    const StatementPrint& print = *context_.print;
    const comparison::PeriodDates dates{print.filters.dataInicial, print.filters.dataFinal, print.compararInicial,
                                        print.compararFinal};
    return comparison::lineItems(*comparisonItems_, print.filters, dates, *choice);
}

} // namespace korva
