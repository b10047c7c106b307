#pragma once
// The page "Margem por Linha de Produto" as a sheet of the statement's
// workbook: each section's lines (description, net sale, result, result %)
// under their headings, as numbers, and beside them a native bar chart of
// the net sale and the result per line.

#include "export/xlsx_workbook.h"
#include "reports/sales_result/layouts/comparison/margin_chart.h"

namespace korva {

void writeMarginSheet(const std::vector<comparison::ChartSection>& sections, XlsxWorkbook& book);

inline constexpr QLatin1String kMarginSheet("Margem");

} // namespace korva
