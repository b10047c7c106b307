#pragma once
// The pages "Comparativo" as a sheet of the statement's workbook: the two
// periods, then the pages' rows under their headings (grain, description,
// period or difference, the seven figures as numbers in the pages' formats).

#include "export/xlsx_workbook.h"
#include "reports/sales_result/layouts/comparison/comparison_page.h"

namespace korva {

void writeComparisonSheet(const comparison::Comparison& c, const comparison::Periods& periods, XlsxWorkbook& book);

inline constexpr QLatin1String kComparisonSheet("Comparativo");

} // namespace korva
