#pragma once
// A report as one spreadsheet sheet, in the order of its pages, made from
// the very run that prints it (report_engine/band_observer.h): each figure is what
// its item prints at that moment, typed, with the number format of its
// display format. From the top:
//   - the page header's captions, each a row: the caption (a label ending
//     in ":") in column A, the values printed beside it in the next columns;
//     the check boxes with their captions, "Sim" or "Não";
//   - a blank row, then the headings: the printed titles of the columns
//     (the labels the layout marks as headings), frozen and filtered;
//   - one row per detail line: the fields of the group headers, then those
//     of the detail line;
//   - every line of a footer or summary that prints a figure as a row of its
//     own: its caption in column A, its group's header fields, each figure
//     under the column it prints under;
//   - sub-reports where they print: their titles and group headers as rows
//     of text, their lines in the columns of the report's fields of the same
//     names, or, when they share too few, as a table of their own with its
//     own headings row.
// Column widths follow the texts.

#include <QString>

#include <cstddef>
#include <functional>

namespace korva {

class XlsxWorkbook;

namespace report {
class Item;
class Report;
} // namespace report

// Told every few thousand lines with the detail lines written so far; may throw to stop.
using SheetProgress = std::function<void(std::size_t rows)>;

class SheetRows;

struct SheetOptions {
    QString title;                                      // the file's title
    std::function<bool(const report::Item&)> isHeading; // a label of a column heading
    // Rows of the caller's under the report's (a page of its own), before
    // the widths are set and the filter closes.
    std::function<void(SheetRows& rows)> moreRows;
    // Sheets of the caller's after the report's, before the file is saved.
    std::function<void(XlsxWorkbook& book)> moreSheets;
};

// Adds the sheet `name` to `book` and fills it by running `layout` (all its
// passes, no page drawn; its sources end where a print leaves them). The
// file's subject becomes the header's captions and values.
void writeReportSheet(report::Report& layout, XlsxWorkbook& book, const QString& name, const SheetOptions& options,
                      const SheetProgress& progress = {});

// A workbook of that one sheet, saved at `path` (replaced only once complete).
// Throws std::runtime_error when it cannot be written.
void saveReportSheet(report::Report& layout, const QString& name, const QString& path, const SheetOptions& options,
                     const SheetProgress& progress = {});

} // namespace korva
