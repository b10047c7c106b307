#pragma once
// The pairs of printed figures of the same quantity, statement by
// statement, with the components of their differences.

#include "reports/sales_result/layouts/reconciliation/item_sums.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"
#include "reports/sales_result/layouts/reconciliation/statement_rows.h"

namespace korva::reconciliation {

// PPR_ResultadoVenda: the date blocks of returns against the period's
// returns (units, gross, net, cost), the dates' net margins against the
// period's, the dates' gross sales against the period's. `dates`: the date
// totals of Q_Relatorio; `blocks`: the returns of each day; `total`: Q_Total.
[[nodiscard]] std::vector<Pair> detailedPairs(const ItemSums& sums,
                                              const std::map<QDate, QHash<QString, Decimal>>& dates,
                                              const std::map<QDate, ReturnsList>& blocks, const Query& qTotal,
                                              const Query& qRelatorio);

// The summarised statements: their gross sale against that of every item of
// the period (the detailed statement's), their returns' type totals against
// the block's total.
[[nodiscard]] std::vector<Pair> summarisedPairs(const ItemSums& sums, const Query& main, const Query& returns);

// PPR_ResultadoVendaSintetico: the returns block's total against the
// returns of the summary by product line (Q_ResumoFaturamento).
[[nodiscard]] std::vector<Pair> productLinePairs(const ItemSums& sums, const Query& returns, const Query& productLines);

// PPR_ResultadoVendaResumo: the summary's gross sale against every item's.
[[nodiscard]] std::vector<Pair> summaryOnlyPairs(const ItemSums& sums, const Query& summary);

// The returns-only statements: the list's total against the types' totals
// (by product and by client), and against the period's returns as the
// detailed statement deducts them (analytic).
[[nodiscard]] std::vector<Pair> returnsOnlyPairs(const ItemSums& sums, const Query& returns, bool analytic);

} // namespace korva::reconciliation
