#pragma once
// The net line of a date in the detailed statement: the date's sales totals
// (of its last Q_Relatorio row) less the totals of its returns and bonus
// sales, as exact decimals.

#include "numbers/decimal.h"

#include <QString>

#include <vector>

namespace korva::report {
class DataSource;
class Report;
}

namespace korva {

struct NetValue {
    QString variable;  // vQtdeLiquida ...; ppVariable3 is the printed margin percentage
    Decimal value;
};

// `sales` stands on the date's last row; `returns` holds the date's rows
// (it is moved to its first, whose totals count; no rows count as zero, so
// does a null). The average weight is the net weight over the net quantity.
[[nodiscard]] std::vector<NetValue> netOfDate(const report::DataSource& sales, report::DataSource& returns);

void setVariables(report::Report& layout, const std::vector<NetValue>& values);

} // namespace korva
