#pragma once
// The period a statement is compared with: none, the month before, the same
// dates a year before, or two typed dates.

#include "reports/sales_result/run/statement_request.h"

#include <QDate>

#include <optional>

namespace korva {

struct Period {
    QDate inicial;
    QDate final;
    bool operator==(const Period&) const = default;
};

enum class Comparacao { Nenhuma, MesAnterior, AnoAnterior, OutroPeriodo };

// The calendar month before the first day when the period is one whole
// month; otherwise the same days a month earlier, a day past that month's
// end moved back to its last day (31/03 gives 28/02).
[[nodiscard]] Period previousMonth(const Period& period);
// The same dates a year earlier; 29/02 gives 28/02.
[[nodiscard]] Period yearBefore(const Period& period);

// The period compared with for a checked main period; none without a
// comparison. The typed period must have been checked (checkComparison).
[[nodiscard]] std::optional<Period> comparisonPeriod(const StatementRequest& request, const Period& period);

} // namespace korva
