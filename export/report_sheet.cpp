/*
 * Turns one run of a report into a sheet. writeCaptions puts the page header's rows first, then
 * come a blank row and the headings, and BandRows follows the run that observeReport makes. All of
 * them go through one SheetRows, which holds the row position and the widths, so the calls must
 * keep the order of the sheet. saveReportSheet wraps this in a workbook of its own and saves it
 * last.
 */
#include "export/report_sheet.h"

#include "export/band_rows_p.h"
#include "export/sheet_rows.h"
#include "export/xlsx_workbook.h"
#include "report_engine/band_observer.h"
#include "report_engine/report.h"
#include "report_engine/value_text.h"

#include <algorithm>

namespace korva {

using namespace report;

namespace {

// The page header's captions with the values on their lines, and the boxes;
// returns "caption values" of each for the file's subject.
QStringList writeCaptions(Report& layout, SheetRows& rows)
{
    Band& header = layout.pageHeader();
    std::vector<const Label*> captions;
    for (const auto& item : header.items())
        if (const auto* label = dynamic_cast<const Label*>(item.get());
            label && label->isVisible() && label->caption().trimmed().endsWith(QLatin1Char(':')))
            captions.push_back(label);
    std::stable_sort(captions.begin(), captions.end(), [](const Label* a, const Label* b) {
        return sameLine(a->geometry().top, b->geometry().top) ? a->geometry().left < b->geometry().left
                                                              : a->geometry().top < b->geometry().top;
    });
    DataSource* source = layout.dataSource();
    // Header values are read from the first record, so the source is rewound before any field is
    // looked up.
    if (source)
        source->first();
    const NumberSymbols symbols = NumberSymbols::of();
    const std::vector<const Item*> items = leftToRight(header);
    QStringList subject;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const Label* caption = captions[i];
        // A caption owns the items whose left edge lies between its right edge, less kSameLine,
        // and the next caption on its line. With a right edge at 40 and the next caption at 90, an
        // item at 60 is its value and one at 90 is not. The last caption on a line has an open
        // end.
        const double from = caption->geometry().right() - kSameLine;
        const bool nextOnLine =
            i + 1 < captions.size() && sameLine(captions[i + 1]->geometry().top, caption->geometry().top);
        const double to = nextOnLine ? captions[i + 1]->geometry().left : 1e9;
        SheetCells cells;
        QStringList shown{caption->caption().trimmed()};
        int column = 1;
        for (const Item* item : items) {
            if (item == caption || !item->isVisible() || !sameLine(item->geometry().top, caption->geometry().top) ||
                item->geometry().left < from || item->geometry().left >= to)
                continue;
            // Items run from left to right, so leaving the loop here also keeps the box's own
            // label from being taken as a value.
            if (dynamic_cast<const CheckBoxItem*>(item))
                break; // the boxes and their captions are rows of their own
            if (const auto* label = dynamic_cast<const Label*>(item)) {
                // An empty label takes no column, so the values after it move up.
                if (!label->caption().isEmpty()) {
                    cells.emplace_back(column++, SheetCell::ofText(label->caption()));
                    shown << label->caption().trimmed();
                }
            } else if (const auto* field = dynamic_cast<const FieldText*>(item); field && !field->dataSource()) {
                // Without a source, a record or a field of that name the value is null. Its empty
                // cell still takes a column, so later values keep their places.
                const int index = source ? source->fieldIndex(field->field()) : -1;
                const Value value = index >= 0 && !source->eof() ? source->valueAt(index) : Value();
                cells.emplace_back(column++, valueCell(value, field->format()));
                shown << formatValue(value, field->format(), symbols);
            }
        }
        rows.add(caption->caption().trimmed(), std::move(cells));
        // "Filial:" followed by "Centro" becomes "Filial: Centro"; simplified() also folds line
        // breaks and repeated blanks into one space.
        subject << shown.join(QLatin1Char(' ')).simplified();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* box = dynamic_cast<const CheckBoxItem*>(items[i]);
        if (!box || !box->isVisible())
            continue;
        // The box's caption is the first label after it on the same line that does not end in a
        // colon. A checked box beside "Ativo" gives the row "Ativo", "Sim" and the subject "Ativo:
        // Sim"; a box with no such label gives no row.
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (const auto* label = dynamic_cast<const Label*>(items[j]);
                label && sameLine(label->geometry().top, box->geometry().top) &&
                !label->caption().trimmed().endsWith(QLatin1Char(':'))) {
                const QString answer = box->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não");
                rows.add(label->caption(), {{1, SheetCell::ofText(answer)}});
                subject << label->caption() + QStringLiteral(": ") + answer;
                break;
            }
    }
    return subject;
}

} // namespace

void writeReportSheet(Report& layout, XlsxWorkbook& book, const QString& name, const SheetOptions& options,
                      const SheetProgress& progress)
{
    XlsxSheet sheet = book.addSheet(name);
    // Built before the rows because they need its column count.
    BandRows body(layout, options.isHeading, progress);
    SheetRows rows(sheet, 0, body.columnCount());
    const QStringList subject = writeCaptions(layout, rows);
    // An empty row writes no cell but still moves the position on by one.
    rows.add({}, {});
    // Read before the headings are added, so it is their own row. After three caption rows and the
    // blank one it is 4: rows 0 to 4 are frozen and the filter starts at 4.
    const int headings = rows.nextRow();
    rows.addHeadings(body.headings(), 0);
    body.start(rows);
    observeReport(layout, body);
    if (options.moreRows)
        options.moreRows(rows);
    // Rows still held are written here. lastRow() does not count them before, so the filter has to
    // be set afterwards.
    rows.finish();
    sheet.freezeRowsAbove(headings + 1);
    sheet.setAutoFilter(headings, std::max(headings, rows.lastRow()), rows.columns() - 1);
    book.setProperties(options.title, subject.join(QStringLiteral("; ")));
}

void saveReportSheet(Report& layout, const QString& name, const QString& path, const SheetOptions& options,
                     const SheetProgress& progress)
{
    // The target is replaced in save() alone, so a throw while filling leaves an existing file as
    // it was.
    XlsxWorkbook book(path);
    writeReportSheet(layout, book, name, options, progress);
    if (options.moreSheets)
        options.moreSheets(book);
    book.save();
}

} // namespace korva
