#pragma once
// The statements' net lines: sales totals less the totals of the returns
// and bonus sales, as exact decimals. The detailed statement nets each
// date; the summarised ones net the period in their summary.

#include "numbers/decimal.h"

#include <QString>

#include <vector>

namespace korva::report {
class DataSource;
class Report;
} // namespace korva::report

namespace korva {

struct NetValue {
    QString variable; // vQtdeLiquida ...; ppVariable1, 2, 3 are the printed margin percentages
    Decimal value;
};

enum class NetLine {
    Date,            // PPR_ResultadoVenda's date footer: the date's totals (…_DATA) less the date's returns
    PeriodByProduct, // PPR_ResultadoVendaSintetico's summary: the period's totals (…_GERAL) less its returns
    PeriodByClient,  // PPR_ResultadoVendaSinteticoCliente's summary
};

// `sales` stands on a row holding the totals (the date's last row, or any
// row of a summarised statement); `returns` holds the returns' rows (it is
// moved to its first, whose totals count; no rows count as zero, so does a
// null). The average weight is the net weight over the net quantity; the
// margin percentage is over the net gross sale; both 0 over a zero.
[[nodiscard]] std::vector<NetValue> netValues(NetLine line, const report::DataSource& sales,
                                              report::DataSource& returns);

void setVariables(report::Report& layout, const std::vector<NetValue>& values);

} // namespace korva
