#pragma once
// From a line of the pages "Comparativo" or of the chart "Margem por Linha de
// Produto" to the invoice items behind it: one Q_Relatorio per period, with
// that period's dates and the run's other filters, kept to the line's product
// line, agent or client. Items without a client are left out, as the
// comparison leaves them out of every grain.

#include "reports/sales_result/layouts/comparison/comparison_page.h"
#include "reports/sales_result/layouts/comparison/margin_chart.h"
#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/queries/report_filters.h"

#include <optional>

namespace korva {
class ItemQueries;
}

namespace korva::comparison {

// Which of a line's printed rows: the statement's period, the period
// compared with, or their difference (the compared period's items deducted).
enum class Row { Atual, Anterior, Diferenca };

// What a row of the pages stands for: a grain's line (or its total) and
// which of its rows.
struct LineChoice {
    Grain grain = Grain::Linha;
    const Line* line = nullptr;
    bool total = false;
    Row row = Row::Atual;
};

// The choice behind row `row` of the pages' lines (writeLines' order); none
// for a row of percentages or past the end.
[[nodiscard]] std::optional<LineChoice> choiceAt(const Comparison& c, long long row);

// The choice behind row `row` of the chart's lines: a product line's or an
// agent's period.
[[nodiscard]] std::optional<LineChoice> chartChoiceAt(const std::vector<ChartSection>& sections, long long row);

// Both periods' dates: the run's and the compared one's.
struct PeriodDates {
    QDate atualDe, atualAte;
    QDate anteriorDe, anteriorAte;
};

// The items of the choice, each marked in "Origem" with its period's dates,
// and the figures the row prints.
[[nodiscard]] DrillDown lineItems(ItemQueries& queries, const ReportFilters& filters, const PeriodDates& dates,
                                  const LineChoice& choice);

} // namespace korva::comparison
