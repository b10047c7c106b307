#pragma once
// The cell rules of the two spreadsheet exports and the column-width rule of
// the second.
//
// exportar_excel2 goes by the field's type: numbers as numbers (NULL is 0),
// dates as dates (NULL is the date value 0), anything else as its text.
// exportar_excel goes by the field's text: a text that reads as a number (the
// locale's decimal separator, no grouping) is that number, else one that reads
// as a date dd/mm/yyyy is that date, else it stays text.

#include "export/xlsx_workbook.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace korva {

class DisplayFormat;
class Field;

namespace report {
class Value;
}

SheetCell typedCell(const Field& field);
// A value as a report item prints it, typed: a number (a decimal as the
// double nearest to its own text) with the number format of the item's
// display format, a date, a text; null is an empty cell.
SheetCell valueCell(const report::Value& value, const DisplayFormat& format);
// The spreadsheet's number format for a display format of the report engine
// ("#,0.00;-#,0.00" is "#,##0.00;-#,##0.00"; "0.00 %" keeps its value
// unscaled); empty for none.
QString sheetNumberFormat(const QString& displayPattern);
SheetCell convertedCell(const Field& field);
// The text rule of convertedCell on its own.
SheetCell cellFromText(const QString& text, const QLocale& locale = QLocale());

// Column widths in characters, grown as headings and values are seen: a
// heading longer than its column makes it the heading's length + 3, a value
// longer than its column makes it the value's length + 10.
class ColumnWidths {
public:
    static constexpr double kDefault = 8.43; // a new sheet's column width
    static constexpr double kMaximum = 255;  // the widest column a sheet takes

    explicit ColumnWidths(int columns) : widths_(static_cast<std::size_t>(columns), kDefault) {}

    void noteHeading(int column, const QString& heading) { grow(column, heading, 3); }
    // Only for values that are not NULL.
    void noteValue(int column, const QString& text) { grow(column, text, 10); }

    int count() const { return static_cast<int>(widths_.size()); }
    // At least `columns` columns, the new ones at the default width.
    void ensure(int columns)
    {
        if (columns > count())
            widths_.resize(static_cast<std::size_t>(columns), kDefault);
    }
    double width(int column) const; // at most kMaximum

private:
    void grow(int column, const QString& text, int margin);

    std::vector<double> widths_;
};

} // namespace korva
