/*
 * Turns database fields, report values and plain text into typed sheet cells, and tracks how wide
 * their columns must be. typedCell goes by the field's type alone, while convertedCell also lets
 * cellFromText look for a number or date inside a text. valueCell serves report values and is the
 * one that passes on a number format.
 */
#include "export/export_cells.h"

#include "data/query.h"
#include "numbers/date_text.h"
#include "numbers/display_format.h"
#include "numbers/number_text.h"
#include "report_engine/value.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace korva {

SheetCell typedCell(const Field& field)
{
    switch (field.type()) {
    case FieldType::Float: return SheetCell::ofNumber(field.asFloat());
    case FieldType::Integer: return SheetCell::ofNumber(static_cast<double>(field.asInteger()));
    case FieldType::Date:
    case FieldType::DateTime: return SheetCell::ofDate(field.asDateTime());
    default: return SheetCell::ofText(field.asString());
    }
}

SheetCell valueCell(const report::Value& value, const DisplayFormat& format)
{
    using Type = report::Value::Type;
    switch (value.type()) {
    case Type::Null: return SheetCell::ofText({});
    case Type::Integer:
    case Type::Float:
    case Type::Decimal: return SheetCell::ofNumber(value.toDouble(), sheetNumberFormat(format.pattern()));
    case Type::DateTime: return SheetCell::ofDate(value.toDateTime());
    case Type::String:
    case Type::Bool: break;
    }
    return SheetCell::ofText(value.toString());
}

QString sheetNumberFormat(const QString& displayPattern)
{
    QString code = displayPattern;
    if (code.contains(QLatin1Char('%'))) {
        // The figure is already a percentage: the sign is a literal, not a scaling.
        code.replace(QStringLiteral(" %"), QStringLiteral("\\ \\%"));
        if (!code.contains(QStringLiteral("\\%")))
            code.replace(QStringLiteral("%"), QStringLiteral("\\%"));
        return code;
    }
    // Fills up a shortened grouping: "#,0.00" becomes "#,##0.00", and "#,##0" stays the same.
    static const QRegularExpression grouping(QStringLiteral("#,#*0"));
    code.replace(grouping, QStringLiteral("#,##0"));
    return code;
}

SheetCell convertedCell(const Field& field)
{
    if (field.isNull())
        return SheetCell::ofText({});
    // A number's own text always reads as a number: take its value, which
    // also holds where the text has an exponent.
    if (field.type() == FieldType::Float)
        return SheetCell::ofNumber(field.asFloat());
    if (field.type() == FieldType::Integer)
        return SheetCell::ofNumber(static_cast<double>(field.asInteger()));
    return cellFromText(field.asString());
}

SheetCell cellFromText(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    // Infinity and NaN are not written as numbers.
    if (const auto number = readLocaleNumber(trimmed, locale, Grouping::Rejected); number && std::isfinite(*number))
        return SheetCell::ofNumber(*number);

    static const QRegularExpression shortDate(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    // Day first: "5/3/2024" is 5 March. "31/02/2024" fits the pattern but is no valid date, so it
    // stays text, with its outer spaces kept.
    if (const QRegularExpressionMatch m = shortDate.match(trimmed); m.hasMatch()) {
        const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (date.isValid())
            return SheetCell::ofDate(calendarDateTime(date));
    }
    return SheetCell::ofText(text);
}

double ColumnWidths::width(int column) const
{
    // The limit applies only on reading; the stored width may be larger.
    return std::min(widths_.at(static_cast<std::size_t>(column)), kMaximum);
}

void ColumnWidths::grow(int column, const QString& text, int margin)
{
    double& width = widths_.at(static_cast<std::size_t>(column));
    const auto length = static_cast<double>(text.size());
    // The stored width includes the margin, so with margin 2 a text of 10 gives 12, one of 12
    // changes nothing and one of 13 gives 15.
    if (length > width)
        width = length + margin;
}

} // namespace korva
