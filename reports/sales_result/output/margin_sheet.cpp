/*
 * Writes each section of the margin chart as a small table and puts a native bar chart beside the
 * tables for each section that has lines. The charts are collected while the rows are written and
 * inserted once the rows are finished.
 */
#include "reports/sales_result/output/margin_sheet.h"

#include "export/export_cells.h"
#include "export/sheet_rows.h"
#include "numbers/display_format.h"
#include "report_engine/value.h"
#include "reports/sales_result/layouts/layout_formats.h"

namespace korva {

namespace {

SheetCell number(const Decimal& d, QLatin1String format)
{
    return valueCell(report::Value::decimal(d), DisplayFormat(format));
}

} // namespace

void writeMarginSheet(const std::vector<comparison::ChartSection>& sections, XlsxWorkbook& book)
{
    XlsxSheet sheet = book.addSheetInMemory(kMarginSheet);
    SheetRows rows(sheet, 0, 4);
    std::vector<BarChart> charts;
    for (const comparison::ChartSection& section : sections) {
        rows.addHeadings(
            {section.titulo, QStringLiteral("Venda Líquida"), QStringLiteral("Margem"), QStringLiteral("Margem %")}, 0);
        const int first = rows.nextRow();
        for (const comparison::Line& l : section.lines)
            rows.add(l.descricao, {{1, number(l.atual.vendaLiquida, formats::kTwo)},
                                   {2, number(l.atual.margem, formats::kTwo)},
                                   {3, number(l.atual.margemPercentual(), formats::kPercent)}});
        // An empty section keeps its headings but gets no chart, since its row range would end
        // before it began.
        if (!section.lines.empty()) {
            // Charts are stacked 16 rows apart at 0, 16, 32 and so on, whatever the length of the
            // tables. A section without lines takes no place in the stack.
            const int chartRow = charts.empty() ? 0 : charts.back().anchorRow + 16;
            // The range includes both ends: with `first` at 1 and three lines, nextRow() is 4 and
            // the last row is 3.
            charts.push_back({section.titulo,
                              first,
                              rows.nextRow() - 1,
                              0,
                              {{QStringLiteral("Venda Líquida"), 1}, {QStringLiteral("Margem"), 2}},
                              chartRow,
                              5});
        }
        rows.add({}, {});
    }
    rows.finish();
    for (const BarChart& chart : charts)
        sheet.insertBarChart(chart);
}

} // namespace korva
