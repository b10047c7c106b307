#pragma once
// A field value as data sources hand it to the engine: null, integer, float,
// exact decimal, date-time, string or Boolean, with its type.

#include "numbers/decimal.h"

#include <QDateTime>
#include <QString>

#include <variant>

namespace korva::report {

class Value {
public:
    enum class Type { Null, Integer, Float, Decimal, DateTime, String, Bool };

    Value() = default; // null
    static Value integer(long long v) { return Value(Storage(std::in_place_index<1>, v)); }
    static Value floating(double v) { return Value(Storage(std::in_place_index<2>, v)); }
    static Value decimal(const Decimal& v) { return Value(Storage(std::in_place_index<3>, v)); }
    // Exact decimal text as a database sends it ("1234.56"); throws
    // std::invalid_argument when the text is no number.
    static Value decimal(QStringView text);
    // An invalid date-time is null.
    static Value dateTime(const QDateTime& v);
    static Value string(const QString& v) { return Value(Storage(std::in_place_index<5>, v)); }
    static Value boolean(bool v) { return Value(Storage(std::in_place_index<6>, v)); }

    Type type() const { return Type(storage_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const;

    // Conversions for before-print steps; null reads as 0, empty or false.
    // toDecimal() also reads a string holding a plain number, and throws
    // std::invalid_argument for any other string.
    Decimal toDecimal() const;
    double toDouble() const;
    long long toInteger() const; // decimals and floats truncated
    QDateTime toDateTime() const;
    bool toBool() const;
    // The value's own text with the default locale's decimal separator and
    // no grouping: what a field shows when it has no display format.
    QString toString() const;

    // Same type and value (numbers compare across their types by value).
    bool operator==(const Value& other) const;

private:
    using Storage = std::variant<std::monostate, long long, double, Decimal, QDateTime, QString, bool>;
    explicit Value(Storage s) : storage_(std::move(s)) {}

    Storage storage_;
};

} // namespace korva::report
