/*
 * Writes rows in order, or queues them while a block is held. hold() sets a mark, and release() or
 * rollBack() takes off the newest one, so holds can nest. Queued rows reach the sheet when the
 * outermost hold is released, or at finish(), which has to come last because it sets the widths.
 */
#include "export/sheet_rows.h"

#include <algorithm>

namespace korva {

SheetRows::SheetRows(XlsxSheet& sheet, int firstRow, int columns) : sheet_(sheet), widths_(columns), row_(firstRow) {}

void SheetRows::add(const QString& caption, SheetCells cells)
{
    Row row{caption, std::move(cells), false};
    if (marks_.empty())
        write(row);
    else
        held_.push_back(std::move(row));
}

void SheetRows::addHeadings(const QStringList& headings, int firstColumn)
{
    Row row{{}, {}, true};
    for (qsizetype i = 0; i < headings.size(); ++i)
        row.cells.emplace_back(firstColumn + int(i), SheetCell::ofText(headings.at(i)));
    if (marks_.empty())
        write(row);
    else
        held_.push_back(std::move(row));
}

// The mark is the queue's length at this moment, the point to which rollBack() cuts back.
void SheetRows::hold() { marks_.push_back(held_.size()); }

void SheetRows::release()
{
    if (marks_.empty())
        return;
    marks_.pop_back();
    // An inner release keeps its rows queued, since the outer block can still be rolled back.
    if (!marks_.empty())
        return;
    for (const Row& row : held_)
        write(row);
    held_.clear();
}

void SheetRows::rollBack()
{
    if (marks_.empty())
        return;
    // With marks 0 and 2 and five rows queued, this drops the last three and keeps the outer
    // block's two.
    held_.resize(marks_.back());
    marks_.pop_back();
}

void SheetRows::finish()
{
    marks_.clear();
    for (const Row& row : held_)
        write(row);
    held_.clear();
    for (int c = 0; c < widths_.count(); ++c)
        if (widths_.width(c) != ColumnWidths::kDefault)
            sheet_.setColumnWidth(c, widths_.width(c));
}

void SheetRows::write(const Row& row)
{
    if (!row.caption.isEmpty()) {
        sheet_.write(row_, 0, SheetCell::ofText(row.caption));
        widths_.noteValue(0, row.caption);
    }
    SheetCells cells = row.cells;
    // The sort is stable, so of two cells for one column the one given later is written last and
    // stays.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [column, cell] : cells) {
        if (column < 0)
            continue;
        widths_.ensure(column + 1);
        sheet_.write(row_, column, cell);
        // Numbers are measured with two decimals: 1234567.5 counts as 10 characters and widens a
        // default column to 20. Dates leave the width alone.
        if (row.headings)
            widths_.noteHeading(column, cell.text);
        else if (cell.kind == SheetCell::Kind::Text)
            widths_.noteValue(column, cell.text);
        else if (cell.kind == SheetCell::Kind::Number)
            widths_.noteValue(column, QString::number(cell.number, 'f', 2));
    }
    ++row_;
}

} // namespace korva
