#pragma once
// A tagged value: empty, null, integers of several widths, single, double,
// currency, date-time, Boolean or string. Routines that return "a value or
// null" (lookups, configuration values) and the key-list inserts use it; the
// type tag is kept as the host platform numbers it, because callers choose
// behaviour by the whole tag.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace korva {

class Variant {
public:
    // Type tags; ByRef and Array are flags that may be added to any tag.
    enum Tag : std::uint16_t {
        Empty = 0,
        Null = 1,
        SmallInt = 2, // 16-bit integer
        Integer = 3,  // 32-bit integer
        Single = 4,
        Double = 5,
        Currency = 6, // fixed point, four decimals
        Date = 7,     // date-time
        OleStr = 8,
        Boolean = 11,
        ShortInt = 16, // 8-bit signed
        Byte = 17,
        Word = 18,
        LongWord = 19,
        Int64 = 20,
        UInt64 = 21,
        String = 0x0100,  // 8-bit string
        UString = 0x0102, // Unicode string
        Decimal = 0x0110, // exact decimal text from the database
        Array = 0x2000,
        ByRef = 0x4000,
    };

    Variant() = default; // empty
    static Variant null();
    static Variant fromInt(std::int64_t v, Tag tag = Integer);
    static Variant fromDouble(double v, Tag tag = Double);
    static Variant fromCurrency(std::int64_t tenThousandths);
    static Variant fromDateTime(const QDateTime& v);
    static Variant fromBool(bool v);
    static Variant fromString(const QString& v, Tag tag = UString);
    static Variant fromDecimal(const QString& text);
    // Any tag with the payload of another value (tests of tag handling).
    static Variant withTag(std::uint16_t tag, const Variant& payload);

    std::uint16_t tag() const { return tag_; }
    bool isEmpty() const { return tag_ == Empty; }
    bool isNull() const { return tag_ == Null; }
    bool isEmptyOrNull() const { return tag_ == Empty || tag_ == Null; }

    // Conversions as the host platform does them; throw std::invalid_argument
    // when the value cannot become the asked type (null to a number, a text
    // that is no number...).
    double toDouble() const;
    std::int64_t toInt() const;
    bool toBool() const;
    QDateTime toDateTime() const;
    // Text form for people: numbers with the locale's decimal separator and
    // no trailing zeros, dates as dd/mm/yyyy with the time when it is not midnight; null and
    // empty give "".
    QString toString() const;
    // Text form a PostgreSQL server reads under any locale: numbers with a
    // point, dates as yyyy-mm-dd hh:mm:ss.
    QString toSqlText() const;

    bool operator==(const Variant& other) const = default;

private:
    using Payload = std::variant<std::monostate, std::int64_t, double, QDateTime, bool, QString>;
    Variant(std::uint16_t tag, Payload payload) : tag_(tag), payload_(std::move(payload)) {}

    std::uint16_t tag_ = Empty;
    Payload payload_;
};

} // namespace korva
