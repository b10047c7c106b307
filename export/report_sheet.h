#pragma once
// A report's rows as one spreadsheet sheet, for figures to be re-added by
// hand. From the top:
//   - the page header's captions, each a row: the caption (a label ending
//     in ":") in column A, the values printed beside it on its line in the
//     next columns (fields of the first row typed, labels as their text);
//   - a blank row, then the heading: "TOTAL" and the field names;
//   - one row per source row: the fields the group headers and the detail
//     line print, in that order, typed (numbers, dates, texts; NULL empty);
//   - after the last row of a group, the footer's total lines, and after the
//     last row the summary's, each a row of its own: its caption in column
//     A, its group's header fields, each total under the field it prints
//     under. A total is a field of the report's source (its value on the
//     group's last row) or a sum, mean or count of one; a line counts when
//     it has a caption or a sum. Lines of report variables or of another
//     source (sub-reports included) are left out.
// Column widths follow the texts (ColumnWidths).

#include <QString>

#include <cstddef>
#include <functional>

namespace korva {

class Query;
class XlsxSheet;

namespace report {
class Report;
}

// Told every few thousand rows with the rows written so far; may throw to stop.
using SheetProgress = std::function<void(std::size_t rows)>;

// Fills `sheet` from `rows` (the report's source; its current row stays).
void writeReportSheet(report::Report& layout, Query& rows, XlsxSheet& sheet, const SheetProgress& progress = {});

// A workbook of that one sheet, saved at `path` (replaced only once complete).
// Throws std::runtime_error when it cannot be written.
void saveReportSheet(report::Report& layout, Query& rows, const QString& sheetName, const QString& path,
                     const SheetProgress& progress = {});

} // namespace korva
