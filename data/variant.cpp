#include "data/variant.h"

#include "numbers/date_text.h"
#include "numbers/decimal.h"
#include "numbers/number_symbols.h"
#include "numbers/number_text.h"

#include <stdexcept>

namespace korva {

namespace {

// Returns the exception, so the throw stands at the caller. The two-argument arg fills both places
// in one pass; chained calls would also replace a "%2" inside the quoted value.
std::invalid_argument cannotConvert(const char* to, const QString& from)
{
    return std::invalid_argument(
        QStringLiteral("Não é possível converter \"%1\" para %2").arg(from, QString::fromLatin1(to)).toStdString());
}

// A currency amount (four decimals kept as ten-thousandths) as plain text.
QString currencyText(std::int64_t tenThousandths, QChar point)
{
    // Goes through the decimal class rather than a double: 12345 units at scale 4 are 1.2345.
    // Inside Variant's own methods the bare name Decimal would mean the type tag.
    return plainNumberText(Decimal::fromUnits(tenThousandths, 4).toString(), point);
}

} // namespace

Variant Variant::null() { return Variant(Null, std::monostate{}); }
// The tag is taken as given: fromInt(5, Currency) holds five ten-thousandths, not five.
Variant Variant::fromInt(std::int64_t v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromDouble(double v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromCurrency(std::int64_t tenThousandths) { return Variant(Currency, tenThousandths); }
Variant Variant::fromDateTime(const QDateTime& v) { return Variant(Date, v); }
Variant Variant::fromBool(bool v) { return Variant(Boolean, v); }
Variant Variant::fromString(const QString& v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromDecimal(const QString& text) { return Variant(Decimal, text); }
// A Currency tag needs a 64-bit integer payload, since the conversions take it with std::get,
// which throws std::bad_variant_access for another type.
Variant Variant::withTag(std::uint16_t tag, const Variant& payload) { return Variant(tag, payload.payload_); }

double Variant::toDouble() const
{
    if (tag_ == Currency)
        return static_cast<double>(std::get<std::int64_t>(payload_)) / 10000.0;
    if (const auto* i = std::get_if<std::int64_t>(&payload_))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&payload_))
        return *d;
    // True counts as -1 here, yet toSqlText writes it as 1.
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b ? -1.0 : 0.0;
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return dateTimeToDays(*dt);
    if (const auto* s = std::get_if<QString>(&payload_)) {
        if (const auto v = readNumber(*s))
            return *v;
        throw cannotConvert("número", *s);
    }
    // Reached only without a payload. Null is named in the message; an empty value leaves the
    // quotes bare.
    throw cannotConvert("número", tag_ == Null ? QStringLiteral("Null") : QString());
}

std::int64_t Variant::toInt() const
{
    if (tag_ != Currency)
        if (const auto* i = std::get_if<std::int64_t>(&payload_))
            return *i;
    if (const auto* s = std::get_if<QString>(&payload_)) {
        bool ok = false;
        // Whole numbers in text are read directly, so large ones keep digits that a double would
        // lose.
        const qlonglong v = s->trimmed().toLongLong(&ok);
        if (ok)
            return v;
        // Only database decimals may carry a fraction and go on to be rounded; other text that is
        // no whole number is refused.
        if (tag_ != Decimal)
            throw cannotConvert("inteiro", *s);
    }
    // Like the host platform: reals round half to even on the way to integer.
    return static_cast<std::int64_t>(std::nearbyint(toDouble()));
}

bool Variant::toBool() const
{
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b;
    if (const auto* s = std::get_if<QString>(&payload_)) {
        const QString t = s->trimmed().toLower();
        if (t == QLatin1String("true"))
            return true;
        if (t == QLatin1String("false"))
            return false;
    }
    // Text other than true or false must read as a number, and zero is false.
    return toDouble() != 0.0;
}

QDateTime Variant::toDateTime() const
{
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return *dt;
    if (const auto* s = std::get_if<QString>(&payload_)) {
        const QDateTime dt = parseDateTimeText(*s);
        if (dt.isValid())
            return dt;
        throw cannotConvert("data", *s);
    }
    return daysToDateTime(toDouble());
}

QString Variant::toString() const
{
    const QChar decimal = NumberSymbols::of().decimal;
    if (tag_ == Currency)
        return currencyText(std::get<std::int64_t>(payload_), decimal);
    if (const auto* i = std::get_if<std::int64_t>(&payload_))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&payload_))
        return plainDoubleText(*d, decimal);
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return dateTimeToShortText(*dt);
    if (const auto* s = std::get_if<QString>(&payload_)) {
        // Decimal text gets the user's separator like currency does; other strings come back
        // exactly as held.
        if (tag_ == Decimal)
            return plainNumberText(*s, decimal);
        return *s;
    }
    return {};
}

QString Variant::toSqlText() const
{
    if (tag_ == Currency)
        return currencyText(std::get<std::int64_t>(payload_), QLatin1Char('.'));
    if (const auto* i = std::get_if<std::int64_t>(&payload_))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&payload_))
        return doubleToSqlText(*d);
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return dateTimeToSqlText(*dt);
    if (const auto* s = std::get_if<QString>(&payload_))
        return *s;
    return {};
}

} // namespace korva
