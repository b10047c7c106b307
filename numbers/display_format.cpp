/*
 * Parses a pattern once, in the constructor, into number sections and date tokens, and later
 * formats values from those without touching the pattern again. formatNumber() chooses the section
 * by the sign and the rounded value, takes the digits from Decimal::magnitudeDigits(), and lets
 * formatWithSection() lay them out. formatDateTime() walks the tokens in order. Both parsers run
 * on every pattern that is not empty, since the constructor cannot tell which kind of value will
 * come.
 */
#include "numbers/display_format.h"

#include "numbers/number_text.h"

#include <algorithm>

namespace korva {

namespace {

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// Splits on ';' outside quotes.
QStringList splitSections(const QString& pattern)
{
    // The quotes stay in the section text, because parseNumberSection() has to see them again.
    // Only the character that opened a quote closes it.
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
    // Added even when empty: "0;" gives two sections, the second one empty and so not `present`.
    sections << current;
    return sections;
}

QString twoDigits(int v, int width)
{
    return width >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
}

} // namespace

DisplayFormat::DisplayFormat(const QString& pattern) : pattern_(pattern)
{
    // With no sections formatNumber() falls back to the plain text; with no tokens
    // formatDateTime() gives an empty text.
    if (pattern.isEmpty())
        return; // the same as no format
    for (const QString& section : splitSections(pattern))
        sections_.push_back(parseNumberSection(section));
    dateTokens_ = parseDate(pattern);
}

// Text goes to the prefix until the first placeholder and to the suffix after the digits.
// "#,##0.0#" gives grouping, one integer digit, at least one decimal and at most two.
DisplayFormat::NumberSection DisplayFormat::parseNumberSection(const QString& text)
{
    NumberSection s;
    // An empty section is skipped when a value is formatted: with "0.00;;-" a negative number uses
    // the first section and gets a minus.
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
            // Quoted text after the digits ends the number, so a later '0' or '#' is printed as it
            // stands.
            inSuffix = s.hasDigits;
            continue;
        }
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
            // The cap matches the scale that magnitudeDigits() can deliver; more decimals would
            // misplace the point.
            s.maxDecimals = std::min(s.maxDecimals + 1, Decimal::kMaxScale);
            if (c == u'0')
                s.minDecimals = s.maxDecimals;
        } else if (c == u'0') {
            // A '#' before the point needs no count, as leading zeros are dropped anyway.
            ++s.integerDigits;
        }
    }
    return s;
}

std::vector<DisplayFormat::DateToken> DisplayFormat::parseDate(const QString& pattern)
{
    std::vector<DateToken> tokens;
    // Joins neighbouring literal characters into one token.
    auto literal = [&tokens](QChar c) {
        if (tokens.empty() || tokens.back().kind != DateToken::Literal)
            tokens.push_back({DateToken::Literal, 0, {}});
        tokens.back().text += c;
    };
    // Literals leave this flag alone, so in "hh:mm" the colon does not hide the hour and mm means
    // minutes. Any other date letter clears it: in "hh dd/mm" mm is the month.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // An unclosed quote makes the rest of the pattern literal, and the index then lies
            // past the end and stops the loop.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            for (qsizetype k = i + 1; k < stop; ++k)
                literal(pattern[k]);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        DateToken t{DateToken::Literal, int(run), {}};
        switch (lower.unicode()) {
        case u'd': t.kind = run >= 3 ? DateToken::DayName : DateToken::Day; break;
        case u'm':
            t.kind = (lastWasHour && run <= 2) ? DateToken::Minute : run >= 3 ? DateToken::MonthName : DateToken::Month;
            break;
        case u'y': t.kind = DateToken::Year; break;
        case u'h': t.kind = DateToken::Hour; break;
        case u'n': t.kind = DateToken::Minute; break;
        case u's': t.kind = DateToken::Second; break;
        case u'z': t.kind = DateToken::Millisecond; break;
        default:
            // Taken from the pattern itself and not from `lower`, so literal text keeps its
            // capitals.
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

// Example: -12.5 under "0.00;(0.00)" takes the second section and the digits "1250", and prints
// 12.50 in parentheses without a minus.
QString DisplayFormat::formatNumber(const Decimal& value, const NumberSymbols& symbols) const
{
    if (sections_.empty())
        return plainNumberText(value.toString(), symbols.decimal);
    const bool negative = value.isNegative();
    const bool ownNegative = negative && sections_.size() >= 2 && sections_[1].present;
    const NumberSection* section = ownNegative ? &sections_[1] : &sections_[0];
    std::string digits = value.magnitudeDigits(section->maxDecimals);
    // Tested on the rounded digits, so -0.004 under "0.00" counts as zero and loses its minus.
    if (digits.find_first_not_of('0') == std::string::npos) {
        // Rounds to zero: the zero section, or the positive one without a minus.
        section = (sections_.size() >= 3 && sections_[2].present) ? &sections_[2] : &sections_[0];
        // The new section may have another number of decimals, so the digits are taken again.
        digits = value.magnitudeDigits(section->maxDecimals);
        return formatWithSection(*section, digits, false, symbols);
    }
    return formatWithSection(*section, digits, negative && !ownNegative, symbols);
}

// `digits` must come from magnitudeDigits(s.maxDecimals), because the place of the point is
// counted back from the end.
QString DisplayFormat::formatWithSection(const NumberSection& s, const std::string& digits, bool minus,
                                         const NumberSymbols& symbols) const
{
    // A section of text alone, such as a zero section "-", replaces the number.
    if (!s.hasDigits)
        return (minus ? symbols.minus : QString()) + s.prefix + s.suffix;
    const std::size_t fracLen = std::size_t(s.maxDecimals);
    std::size_t intEnd = digits.size() - fracLen;
    std::size_t intStart = 0;
    // Leading zeros go first and the padding is added afterwards: 7 under "000" has one
    // significant digit and gets two zeros, "007".
    while (intStart < intEnd && digits[intStart] == '0')
        ++intStart;
    std::size_t fracEnd = digits.size();
    // 1.5 under "0.0##" has the digits "1500"; two zeros go and the one required decimal stays.
    while (fracEnd > intEnd + std::size_t(s.minDecimals) && digits[fracEnd - 1] == '0')
        --fracEnd;

    const std::size_t significant = intEnd - intStart;
    const std::size_t padding = std::size_t(s.integerDigits) > significant ? s.integerDigits - significant : 0;
    const QString integer =
        QString(qsizetype(padding), u'0') + QString::fromLatin1(digits.data() + intStart, qsizetype(significant));
    QString out;
    if (minus)
        out += symbols.minus;
    out += s.prefix;
    out += s.grouping ? groupedDigits(integer, symbols.group) : integer;
    // With no decimals left the separator goes too: 3 under "0.##" prints "3".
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
    // Day and month names follow the application's default locale.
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
            // One or two letters give the last two digits, so 2005 is "05"; three or more give
            // "2005".
            out += t.width >= 3 ? QString::number(date.year()).rightJustified(4, u'0')
                                : QString::number(date.year() % 100).rightJustified(2, u'0');
            break;
        case DateToken::Hour: out += twoDigits(time.hour(), t.width); break;
        case DateToken::Minute: out += twoDigits(time.minute(), t.width); break;
        case DateToken::Second: out += twoDigits(time.second(), t.width); break;
        case DateToken::Millisecond:
            out += t.width >= 3 ? QString::number(time.msec()).rightJustified(3, u'0') : QString::number(time.msec());
            break;
        }
    }
    return out;
}

} // namespace korva
