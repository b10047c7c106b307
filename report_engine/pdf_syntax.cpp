/*
 * Every function appends to the end of the caller's buffer and leaves what is already there, so a
 * dictionary can be built by mixing these calls with plain string additions. No state is kept
 * between calls.
 */
#include "report_engine/pdf_syntax.h"

#include <charconv>
#include <cmath>

namespace korva::report::pdf {

void appendInteger(std::string& out, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion has room for
    // any input.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void appendNumber(std::string& out, double value, int decimals)
{
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000};
    // The table is indexed directly: callers must keep decimals within 0 to 4.
    const long long scale = kScale[decimals];
    long long n = std::llround(value * double(scale));
    // The sign is written apart because -0.5 has a whole part of 0, which would lose it. A value
    // that rounds to zero gets no sign.
    if (n < 0) {
        out += '-';
        n = -n;
    }
    appendInteger(out, n / scale);
    long long fraction = n % scale;
    if (fraction == 0)
        return;
    out += '.';
    // With two decimals 1.05 leaves 5, written as 0 then 5; 1.50 leaves 50 and stops after the 5.
    for (long long digit = scale / 10; fraction != 0; digit /= 10) {
        out += char('0' + fraction / digit);
        fraction %= digit;
    }
}

void appendLiteral(std::string& out, std::string_view bytes)
{
    out += '(';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            // Always three octal digits, so that a digit following in the text is not read as part
            // of the escape: a newline becomes \012.
            out += '\\';
            out += char('0' + (b >> 6));
            out += char('0' + ((b >> 3) & 7));
            out += char('0' + (b & 7));
        } else {
            out += c;
        }
    }
    out += ')';
}

void appendTextString(std::string& out, const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii) {
        appendLiteral(out, text.toStdString());
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "<FEFF";
    for (QChar c : text)
        for (int shift : {12, 8, 4, 0})
            out += kHex[(c.unicode() >> shift) & 0xF];
    out += '>';
}

void appendDate(std::string& out, const QDateTime& when)
{
    out += '(';
    out += when.toString(QStringLiteral("'D:'yyyyMMddHHmmss")).toStdString();
    // The offset is in minutes and its sign is written apart: -210 gives -03'30'.
    const int offset = when.offsetFromUtc() / 60;
    out += offset < 0 ? '-' : '+';
    const QString zone = QStringLiteral("%1'%2'")
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    out += zone.toStdString();
    out += ')';
}

} // namespace korva::report::pdf
