#pragma once
// The rows of a statement's sheet below its headings, written in order: a
// row is its caption in column A (a total line's "Total Data:", a block's
// title) and its cells in the columns of their figures. Rows told while a
// block is held wait until it is let go, or are dropped when it is taken
// back (a block kept together that prints again on the next page). Column
// widths follow the texts.
//
//   SheetRows rows(sheet, firstRow, columns);
//   rows.add(QStringLiteral("Total Geral:"), {{4, SheetCell::ofNumber(12.5, "#,##0.00")}});
//   rows.finish();   // the widths

#include "export/export_cells.h"
#include "export/xlsx_workbook.h"

#include <utility>
#include <vector>

namespace korva {

using SheetCells = std::vector<std::pair<int, SheetCell>>; // (column from 1, cell)

class SheetRows {
public:
    // `columns` the sheet has at least (column A included); a row may reach further.
    SheetRows(XlsxSheet& sheet, int firstRow, int columns);

    // A row: `caption` in column A (none when empty), then `cells`.
    void add(const QString& caption, SheetCells cells);
    // The headings of a table of its own, as a row.
    void addHeadings(const QStringList& headings, int firstColumn);

    void hold();
    void release();
    void rollBack();

    // The next row to be written (0-based), rows held included.
    int nextRow() const { return row_ + int(held_.size()); }
    // The last row written (the heading row when none yet).
    int lastRow() const { return row_ - 1; }
    int columns() const { return widths_.count(); }
    ColumnWidths& widths() { return widths_; }
    // Writes what is still held and sets the columns' widths.
    void finish();

private:
    struct Row {
        QString caption;
        SheetCells cells;
        bool headings = false;
    };
    void write(const Row& row);

    XlsxSheet& sheet_;
    ColumnWidths widths_;
    int row_;
    std::vector<Row> held_;
    std::vector<std::size_t> marks_;
};

} // namespace korva
