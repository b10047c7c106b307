/*
 * Converts doubles and number texts between the server's form and the locale's. The writers start
 * from a text with a point and swap in the separator last; the readers answer nullopt instead of
 * throwing.
 */
#include "numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace korva {

QString doubleToSqlText(double v)
{
    if (!std::isfinite(v))
        throw std::invalid_argument("número inválido (infinito ou NaN)");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

QString plainNumberText(QString text, QChar decimal)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    // With an exponent the last zeros may belong to it: 1.5e+20 must not become 1.5e+2.
    if (!text.contains(u'e', Qt::CaseInsensitive)) {
        qsizetype end = text.size();
        while (end > point + 1 && text[end - 1] == u'0')
            --end;
        // Only zeros followed the point, so it goes as well: "12.00" gives "12".
        if (end == point + 1)
            --end;
        text.truncate(end);
    }
    if (point < text.size())
        text[point] = decimal;
    return text;
}

QString plainDoubleText(double v, QChar decimal)
{
    QString text = doubleToSqlText(v);
    if (text.contains(u'e'))
        text = QString::number(v, 'f', 15);
    return plainNumberText(text, decimal);
}

QString significantDoubleText(double v, QChar decimal) { return QString::number(v, 'g', 15).replace(u'.', decimal); }

QString groupedDigits(QStringView digits, const QString& group)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * group.size());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype fromRight = digits.size() - i;
        out += digits[i];
        // In "1234567" a separator follows the 1 and the 4, where six and three digits remain.
        if (fromRight > 1 && (fromRight - 1) % 3 == 0)
            out += group;
    }
    return out;
}

std::optional<double> readLocaleNumber(QStringView text, const QLocale& locale, Grouping grouping)
{
    // A copy, so the option set below does not reach the caller's locale.
    QLocale reader(locale);
    if (grouping == Grouping::Rejected)
        reader.setNumberOptions(reader.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = reader.toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> readNumber(QStringView text, const QLocale& locale)
{
    // The locale goes first and decides texts valid in both forms: "1.234" is 1234 in Brazilian
    // Portuguese.
    if (const auto v = readLocaleNumber(text, locale))
        return v;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace korva
