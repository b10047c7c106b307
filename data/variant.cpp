#include "data/variant.h"

#include "data/date_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace korva {

namespace {

std::invalid_argument cannotConvert(const char* to, const QString& from)
{
    return std::invalid_argument(QStringLiteral("Não é possível converter \"%1\" para %2")
                                     .arg(from, QString::fromLatin1(to))
                                     .toStdString());
}

QString currencyText(std::int64_t tenThousandths, QChar point)
{
    const bool negative = tenThousandths < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    QString text = QString::number(magnitude / 10000);
    if (const auto fraction = magnitude % 10000) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += point + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

QString doubleToSqlText(double v)
{
    if (!std::isfinite(v))
        throw std::invalid_argument("número inválido (infinito ou NaN)");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

Variant Variant::null() { return Variant(Null, std::monostate{}); }
Variant Variant::fromInt(std::int64_t v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromDouble(double v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromCurrency(std::int64_t tenThousandths) { return Variant(Currency, tenThousandths); }
Variant Variant::fromDateTime(const QDateTime& v) { return Variant(Date, v); }
Variant Variant::fromBool(bool v) { return Variant(Boolean, v); }
Variant Variant::fromString(const QString& v, Tag tag) { return Variant(tag, v); }
Variant Variant::fromDecimal(const QString& text) { return Variant(Decimal, text); }
Variant Variant::withTag(std::uint16_t tag, const Variant& payload) { return Variant(tag, payload.payload_); }

double Variant::toDouble() const
{
    if (tag_ == Currency)
        return static_cast<double>(std::get<std::int64_t>(payload_)) / 10000.0;
    if (const auto* i = std::get_if<std::int64_t>(&payload_))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&payload_))
        return *d;
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b ? -1.0 : 0.0;
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return dateTimeToDays(*dt);
    if (const auto* s = std::get_if<QString>(&payload_)) {
        bool ok = false;
        const QString t = s->trimmed();
        double v = QLocale().toDouble(t, &ok);
        if (!ok)
            v = t.toDouble(&ok);
        if (ok)
            return v;
        throw cannotConvert("número", *s);
    }
    throw cannotConvert("número", tag_ == Null ? QStringLiteral("Null") : QString());
}

std::int64_t Variant::toInt() const
{
    if (tag_ != Currency)
        if (const auto* i = std::get_if<std::int64_t>(&payload_))
            return *i;
    if (const auto* s = std::get_if<QString>(&payload_)) {
        bool ok = false;
        const qlonglong v = s->trimmed().toLongLong(&ok);
        if (ok)
            return v;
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
    const QLocale locale;
    if (tag_ == Currency)
        return currencyText(std::get<std::int64_t>(payload_), locale.decimalPoint().at(0));
    if (const auto* i = std::get_if<std::int64_t>(&payload_))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&payload_)) {
        QString text = doubleToSqlText(*d);
        if (text.contains(QLatin1Char('e')))
            text = QString::number(*d, 'f', 15).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
        return text.replace(QLatin1Char('.'), locale.decimalPoint());
    }
    if (const auto* b = std::get_if<bool>(&payload_))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* dt = std::get_if<QDateTime>(&payload_))
        return dateTimeToShortText(*dt);
    if (const auto* s = std::get_if<QString>(&payload_)) {
        if (tag_ == Decimal)
            return QString(*s).replace(QLatin1Char('.'), locale.decimalPoint());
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
