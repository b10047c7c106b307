/*
 * Parses a display pattern once, when the format is built, and then applies it to values. The
 * pattern is read both as number sections split at ';' and as date tokens, because the kind of
 * value is known only when format is called. From there numbers go to formatNumber, which picks
 * the section for positive, negative or zero, and on to formatWithSection, which lays out the
 * digits. Dates walk the tokens, and other types fall back to plainText.
 */
#include "report/display_format.h"

#include <algorithm>
#include <stdexcept>

namespace korva::report {

namespace {

// Patterns write '.' for the decimal point and ',' for grouping whatever the locale; the symbols
// are put in when the value is printed.
bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Splits on ';' outside quotes.
QStringList splitSections(const QString& pattern)
{
    // Quotes stay in the pieces because parseNumberSection reads them again: 0 'a;b';-0 splits
    // into 0 'a;b' and -0. An empty pattern still gives one empty section.
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Decimal value of a number, or nullopt for a float too large for Decimal.
std::optional<Decimal> decimalOf(const Value& value)
{
    try {
        return value.toDecimal();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Expects '.' in the text and swaps it only after trimming: 12.500 becomes 12,5 with a comma
// symbol, and 3.00 becomes 3 with no point left. Text without a point is returned as it is, so 100
// keeps its zeros.
QString stripZeros(QString text, QChar decimal)
{
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) {
        qsizetype end = text.size();
        while (end > point + 1 && text[end - 1] == u'0')
            --end;
        if (end == point + 1)
            --end;
        text.truncate(end);
        if (point < text.size())
            text[point] = decimal;
    }
    return text;
}

QString twoDigits(int v, int width)
{
    return width >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
}

} // namespace

NumberSymbols NumberSymbols::of(const QLocale& locale)
{
    NumberSymbols s;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    // A symbol is a single QChar, so a locale whose sign is longer than one character leaves the
    // default in place.
    if (decimal.size() == 1)
        s.decimal = decimal[0];
    if (group.size() == 1)
        s.group = group[0];
    if (minus.size() == 1)
        s.minus = minus[0];
    return s;
}

DisplayFormat::DisplayFormat(const QString& pattern) : pattern_(pattern)
{
    for (const QString& section : splitSections(pattern))
        sections_.push_back(parseNumberSection(section));
    dateTokens_ = parseDate(pattern);
}

DisplayFormat::NumberSection DisplayFormat::parseNumberSection(const QString& text)
{
    NumberSection s;
    // An empty section counts as absent, so in 0;;'nil' negatives use the first section and zero
    // prints nil.
    s.present = !text.isEmpty();
    bool afterPoint = false;
    bool inSuffix = false;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (s.hasDigits ? s.suffix : s.prefix) += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            inSuffix = s.hasDigits;
            continue;
        }
        // The first literal after the digits ends the number part. In "0 kg." the last point is
        // therefore plain text, not a decimal point.
        if (!isPlaceholder(c) || inSuffix) {
            if (s.hasDigits) {
                inSuffix = true;
                s.suffix += c;
            } else {
                s.prefix += c;
            }
            continue;
        }
        s.hasDigits = true;
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            s.grouping = s.grouping || !afterPoint;
        } else if (afterPoint) {
            s.maxDecimals = std::min(s.maxDecimals + 1, Decimal::kMaxScale);
            // A 0 makes its own place and the decimals before it compulsory: 0.#0# gives at least
            // two decimals and at most three.
            if (c == u'0')
                s.minDecimals = s.maxDecimals;
        } else if (c == u'0') {
            ++s.integerDigits;
        }
    }
    return s;
}

std::vector<DisplayFormat::DateToken> DisplayFormat::parseDate(const QString& pattern)
{
    std::vector<DateToken> tokens;
    auto literal = [&tokens](QChar c) {
        if (tokens.empty() || tokens.back().kind != DateToken::Literal)
            tokens.push_back({DateToken::Literal, 0, {}});
        tokens.back().text += c;
    };
    // Decides whether m means month or minute. Literals leave it unchanged, so in hh:mm the colon
    // does not break the link, while a later dd/mm is a month again.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            for (qsizetype k = i + 1; k < stop; ++k)
                literal(pattern[k]);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        // Letter case is ignored when counting a run, so MM and mm mean the same, and only the
        // position after an hour tells them apart.
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        DateToken t{DateToken::Literal, int(run), {}};
        switch (lower.unicode()) {
        case u'd': t.kind = run >= 3 ? DateToken::DayName : DateToken::Day; break;
        case u'm':
            t.kind = (lastWasHour && run <= 2) ? DateToken::Minute
                     : run >= 3                ? DateToken::MonthName
                                               : DateToken::Month;
            break;
        case u'y': t.kind = DateToken::Year; break;
        case u'h': t.kind = DateToken::Hour; break;
        case u'n': t.kind = DateToken::Minute; break;
        case u's': t.kind = DateToken::Second; break;
        case u'z': t.kind = DateToken::Millisecond; break;
        default:
            for (qsizetype k = 0; k < run; ++k)
                literal(pattern[i + k]);
            i += run;
            continue;
        }
        lastWasHour = t.kind == DateToken::Hour;
        tokens.push_back(t);
        i += run;
    }
    return tokens;
}

QString DisplayFormat::format(const Value& value, const NumberSymbols& symbols) const
{
    if (value.isNull())
        return {};
    if (isEmpty())
        return plainText(value, symbols);
    switch (value.type()) {
    case Value::Type::Integer:
    case Value::Type::Float:
    case Value::Type::Decimal:
        if (auto d = decimalOf(value))
            return formatNumber(*d, symbols);
        return plainText(value, symbols);
    case Value::Type::DateTime:
        return formatDateTime(value.toDateTime());
    default:
        return plainText(value, symbols);
    }
}

QString DisplayFormat::formatNumber(const Decimal& value, const NumberSymbols& symbols) const
{
    if (sections_.empty())
        return plainText(Value::decimal(value), symbols);
    const bool negative = value.isNegative();
    // A negative section carries its own sign: with a comma symbol, -5 under 0.00;(0.00) prints
    // (5,00), but under 0.00 alone it prints -5,00.
    const bool ownNegative = negative && sections_.size() >= 2 && sections_[1].present;
    const NumberSection* section = ownNegative ? &sections_[1] : &sections_[0];
    std::string digits = value.magnitudeDigits(section->maxDecimals);
    if (digits.find_first_not_of('0') == std::string::npos) {
        // Rounds to zero: the zero section, or the positive one without a minus.
        section = (sections_.size() >= 3 && sections_[2].present) ? &sections_[2] : &sections_[0];
        // The digits are fetched again because the new section may have another number of
        // decimals, and formatWithSection splits the string by that number.
        digits = value.magnitudeDigits(section->maxDecimals);
        return formatWithSection(*section, digits, false, symbols);
    }
    return formatWithSection(*section, digits, negative && !ownNegative, symbols);
}

QString DisplayFormat::formatWithSection(const NumberSection& s, const std::string& digits, bool minus,
                                         const NumberSymbols& symbols) const
{
    // A section without placeholders prints only its text, and the value itself does not appear.
    if (!s.hasDigits)
        return (minus ? QString(symbols.minus) : QString()) + s.prefix + s.suffix;
    const std::size_t fracLen = std::size_t(s.maxDecimals);
    // The last maxDecimals characters are the fraction, with no point in the string: 1234.5 at two
    // decimals is 123450. The string must hold at least that many characters, or this subtraction
    // wraps around.
    std::size_t intEnd = digits.size() - fracLen;
    std::size_t intStart = 0;
    while (intStart < intEnd && digits[intStart] == '0')
        ++intStart;
    std::size_t fracEnd = digits.size();
    // Trailing zeros go only down to the compulsory decimals: under 0.0## the digits 1500 print as
    // 1,5.
    while (fracEnd > intEnd + std::size_t(s.minDecimals) && digits[fracEnd - 1] == '0')
        --fracEnd;

    const std::size_t significant = intEnd - intStart;
    // Zeros pad the integer part up to the count of 0 placeholders. With none, the part may be
    // empty, so 0.5 under #.00 prints ,50.
    const std::size_t intWidth = std::max(significant, std::size_t(s.integerDigits));
    QString out;
    out.reserve(qsizetype(s.prefix.size() + s.suffix.size() + intWidth * 2 + fracLen + 2));
    if (minus)
        out += symbols.minus;
    out += s.prefix;
    for (std::size_t i = 0; i < intWidth; ++i) {
        const std::size_t fromRight = intWidth - i;
        const char d = i < intWidth - significant ? '0' : digits[intStart + i - (intWidth - significant)];
        out += QChar(d);
        // A separator follows a digit when a multiple of three digits remains after it: in 1234567
        // that is after the 1 and the 4. The first test keeps one from following the last digit,
        // and padding zeros are grouped as well.
        if (s.grouping && fromRight > 1 && (fromRight - 1) % 3 == 0)
            out += symbols.group;
    }
    // The decimal symbol appears only if a decimal is left, so 5 under 0.## prints 5.
    if (fracEnd > intEnd) {
        out += symbols.decimal;
        for (std::size_t i = intEnd; i < fracEnd; ++i)
            out += QChar(digits[i]);
    }
    out += s.suffix;
    return out;
}

QString DisplayFormat::formatDateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    // Day and month names follow the application's default locale, not the symbols passed to
    // format.
    const QLocale locale;
    QString out;
    for (const DateToken& t : dateTokens_) {
        switch (t.kind) {
        case DateToken::Literal: out += t.text; break;
        case DateToken::Day: out += twoDigits(date.day(), t.width); break;
        case DateToken::DayName:
            out += locale.dayName(date.dayOfWeek(), t.width >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
            break;
        case DateToken::Month: out += twoDigits(date.month(), t.width); break;
        case DateToken::MonthName:
            out += locale.monthName(date.month(), t.width >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
            break;
        case DateToken::Year:
            // One or two letters give the last two digits, three or more the full year: 2007
            // prints as 07 or 2007.
            out += t.width >= 3 ? QString::number(date.year()).rightJustified(4, u'0')
                                : QString::number(date.year() % 100).rightJustified(2, u'0');
            break;
        case DateToken::Hour: out += twoDigits(time.hour(), t.width); break;
        case DateToken::Minute: out += twoDigits(time.minute(), t.width); break;
        case DateToken::Second: out += twoDigits(time.second(), t.width); break;
        case DateToken::Millisecond:
            out += t.width >= 3 ? QString::number(time.msec()).rightJustified(3, u'0')
                                : QString::number(time.msec());
            break;
        }
    }
    return out;
}

QString plainText(const Value& value, const NumberSymbols& symbols)
{
    switch (value.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Integer: return QString::number(value.toInteger());
    case Value::Type::Float:
        // Fifteen significant digits, as a float field shows itself: 0.1 + 0.2 is 0,3.
        return QString::number(value.toDouble(), 'g', 15).replace(u'.', symbols.decimal);
    case Value::Type::Decimal:
        return stripZeros(value.toDecimal().toString(), symbols.decimal);
    case Value::Type::DateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is taken as a date alone and is not printed.
        return dt.toString(dt.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                     : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case Value::Type::String: return value.toString();
    case Value::Type::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

} // namespace korva::report
