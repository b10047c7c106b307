/*
 * Writes the comparison of two periods as a worksheet: the period names on top, then a heading row
 * and the comparison's lines with their figures as numbers. The lines come from the same source as
 * the printed page, read once from first to last.
 */
#include "reports/sales_result/output/comparison_sheet.h"

#include "export/export_cells.h"
#include "export/sheet_rows.h"
#include "numbers/display_format.h"

namespace korva {

void writeComparisonSheet(const comparison::Comparison& c, const comparison::Periods& periods, XlsxWorkbook& book)
{
    XlsxSheet sheet = book.addSheet(kComparisonSheet);
    const QStringList& figures = comparison::figureFields();
    // Three text columns come before the figures, so seven figures make ten columns, and figure i
    // stands in column 3 + i.
    SheetRows rows(sheet, 0, 3 + int(figures.size()));
    rows.add(QStringLiteral("Período"), {{1, SheetCell::ofText(periods.atual)}});
    rows.add(QStringLiteral("Comparado com"), {{1, SheetCell::ofText(periods.anterior)}});
    rows.add({}, {});
    const int headings = rows.nextRow();
    rows.addHeadings(QStringList{QStringLiteral("Grupo"), QStringLiteral("Descrição"), QStringLiteral("Período")} +
                         comparison::figureHeadings(),
                     0);
    const auto page = comparison::linesOf(c, periods);
    report::MemoryDataSource& lines = *page;
    for (lines.first(); !lines.eof(); lines.next()) {
        const QString style = lines.value(u"ESTILO").toString();
        SheetCells cells{{1, SheetCell::ofText(lines.value(u"DESCRICAO").toString())},
                         {2, SheetCell::ofText(lines.value(u"ROTULO").toString())}};
        for (int i = 0; i < int(figures.size()); ++i) {
            const report::Value v = lines.value(figures[i]);
            // A null figure leaves its cell empty instead of showing a zero.
            if (!v.isNull())
                cells.emplace_back(3 + i, valueCell(v, DisplayFormat(comparison::figureFormat(style, i))));
        }
        rows.add(lines.value(u"TITULO").toString(), std::move(cells));
    }
    rows.finish();
    sheet.freezeRowsAbove(headings + 1);
    // The filter ends at the heading row at the earliest, even when there are no lines. Its last
    // column is an index: 9 for ten columns.
    sheet.setAutoFilter(headings, std::max(headings, rows.lastRow()), rows.columns() - 1);
}

} // namespace korva
