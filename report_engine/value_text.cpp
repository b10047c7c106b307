/*
 * Turns a field value into display text in two layers: formatValue applies the display format, and
 * hands the value to plainText when there is no format to apply or no exact decimal to apply it
 * to.
 */
#include "report_engine/value_text.h"

#include "numbers/date_text.h"
#include "numbers/number_text.h"

#include <optional>
#include <stdexcept>

namespace korva::report {

namespace {

// Decimal value of a number, or nullopt for a float too large for Decimal.
std::optional<Decimal> decimalOf(const Value& value)
{
    // The conversion reports failure by throwing; turning that into nullopt lets formatValue
    // choose another text instead of losing the whole page.
    try {
        return value.toDecimal();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

QString formatValue(const Value& value, const DisplayFormat& format, const NumberSymbols& symbols)
{
    if (value.isNull())
        return {};
    if (format.isEmpty())
        return plainText(value, symbols);
    // Integers and floats go through Decimal too, because formatNumber takes nothing else.
    switch (value.type()) {
    case Value::Type::Integer:
    case Value::Type::Float:
    case Value::Type::Decimal:
        if (auto d = decimalOf(value))
            return format.formatNumber(*d, symbols);
        return plainText(value, symbols);
    case Value::Type::DateTime: return format.formatDateTime(value.toDateTime());
    default: return plainText(value, symbols);
    }
}

QString plainText(const Value& value, const NumberSymbols& symbols)
{
    switch (value.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Integer: return QString::number(value.toInteger());
    case Value::Type::Float: return significantDoubleText(value.toDouble(), symbols.decimal);
    case Value::Type::Decimal: return plainNumberText(value.toDecimal().toString(), symbols.decimal);
    case Value::Type::DateTime: return dateTimeToShortText(value.toDateTime());
    case Value::Type::String: return value.toString();
    case Value::Type::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    // Reached only by a type outside the enumerators; with no default above, compilers can warn
    // when a new type lacks a case.
    return {};
}

} // namespace korva::report
