#pragma once
// The first checks of a statement run, in their order: the cost warehouse,
// the period, the currency. Each failure is the run's message; the first
// one found is returned and nothing further is checked.

#include "reports/sales_result/queries/report_filters.h"
#include "reports/sales_result/run/run_notice.h"
#include "reports/sales_result/run/statement_request.h"

#include <optional>

namespace korva {

// The run's filters from the request once every check passes (the list
// flags are left for the key lists); otherwise the refusal. The warehouse
// and the currency are looked up on "Data_Base"; database errors propagate.
[[nodiscard]] std::optional<RunNotice> checkFilters(const StatementRequest& request, ReportFilters& filters);

// The typed period compared with, checked as the period is, with its
// messages; nothing to check for the other choices.
[[nodiscard]] std::optional<RunNotice> checkComparison(const StatementRequest& request);

} // namespace korva
