/*
 * Converts and compares field values held in a variant. The order of the variant's alternatives
 * matches the Type enumeration, so type() is just the index and each std::get here must use the
 * number of its type. Most numeric conversions go through toDecimal, the one place where strings
 * are parsed.
 */
#include "report_engine/value.h"

#include "report_engine/value_text.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace korva::report {

Value Value::decimal(QStringView text)
{
    auto d = Decimal::parse(text);
    if (!d)
        throw std::invalid_argument("Texto não é um número decimal: " + text.toString().toStdString());
    return decimal(*d);
}

Value Value::dateTime(const QDateTime& v) { return v.isValid() ? Value(Storage(std::in_place_index<4>, v)) : Value(); }

bool Value::isNumber() const
{
    const Type t = type();
    return t == Type::Integer || t == Type::Float || t == Type::Decimal;
}

// An empty string reads as zero, as do null and date-times through the default case.
Decimal Value::toDecimal() const
{
    switch (type()) {
    case Type::Integer: return Decimal::fromInteger(std::get<1>(storage_));
    case Type::Float: return Decimal::fromDouble(std::get<2>(storage_));
    case Type::Decimal: return std::get<3>(storage_);
    case Type::Bool: return Decimal::fromInteger(std::get<6>(storage_) ? 1 : 0);
    case Type::String: {
        const QString& s = std::get<5>(storage_);
        if (s.isEmpty())
            return {};
        if (auto d = Decimal::parse(s))
            return *d;
        throw std::invalid_argument("Texto não é um número: " + s.toStdString());
    }
    default: return {};
    }
}

// Integers and floats convert directly. A string goes through toDecimal, so text that is no number
// throws here and in toInteger too.
double Value::toDouble() const
{
    switch (type()) {
    case Type::Integer: return double(std::get<1>(storage_));
    case Type::Float: return std::get<2>(storage_);
    case Type::Null:
    case Type::DateTime: return 0;
    default: return toDecimal().toDouble();
    }
}

long long Value::toInteger() const
{
    switch (type()) {
    case Type::Integer: return std::get<1>(storage_);
    // Truncation goes toward zero: -2.7 gives -2.
    case Type::Float: return static_cast<long long>(std::trunc(std::get<2>(storage_)));
    case Type::Null:
    case Type::DateTime: return 0;
    default: return toDecimal().toInteger();
    }
}

QDateTime Value::toDateTime() const { return type() == Type::DateTime ? std::get<4>(storage_) : QDateTime(); }

bool Value::toBool() const
{
    switch (type()) {
    case Type::Bool: return std::get<6>(storage_);
    case Type::Null: return false;
    // Any text counts as true, even "0"; strings are not parsed here.
    case Type::String: return !std::get<5>(storage_).isEmpty();
    case Type::DateTime: return true;
    default: return !toDecimal().isZero();
    }
}

QString Value::toString() const
{
    if (type() == Type::String)
        return std::get<5>(storage_);
    return plainText(*this, NumberSymbols::of(QLocale()));
}

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber()) {
        // Two integers or two floats compare as stored, with no conversion.
        if (type() == other.type() && type() != Type::Decimal)
            return storage_ == other.storage_;
        try {
            return toDecimal() == other.toDecimal();
        } catch (const std::exception&) {
            // When a number cannot be converted to Decimal, the pair is compared as doubles
            // instead of letting the exception out.
            return toDouble() == other.toDouble();
        }
    }
    // Different types are unequal here, so the string "5" does not equal the integer 5, while two
    // nulls are equal.
    return storage_ == other.storage_;
}

} // namespace korva::report
