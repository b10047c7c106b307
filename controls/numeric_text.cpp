/*
 * Converts between a field's text and its number. Both output forms share one path: displayForm
 * groups the integer digits of what editForm produced, so rounding and sign rules live in editForm
 * alone.
 */
#include "controls/numeric_text.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korva {

double parseNumericText(QStringView text, QChar decimalSeparator)
{
    // The leading zero lets ",5" be read as "0.5".
    std::string buffer = "0";
    bool hasSeparator = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            buffer += char(c.unicode());
        } else if (c == decimalSeparator && !hasSeparator) {
            buffer += '.';
            hasSeparator = true;
        }
    }
    if (buffer == "0")
        return 0.0;

    double value = 0.0;
    const std::from_chars_result read =
        std::from_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    // from_chars leaves value untouched when the number does not fit, so without this 400 typed
    // nines would read as 0.
    if (read.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    if (value == 0.0)
        return 0.0; // "-0" and "-0,00" read plain zero
    return text.startsWith(u'-') ? -value : value;
}

QString editForm(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        value = 0.0;
    decimals = std::max(decimals, 0);
    QString text = QString::number(value, 'f', decimals);
    const bool hasNonZeroDigit =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (text.startsWith(u'-') && !hasNonZeroDigit)
        text.remove(0, 1); // -0,00 is zero
    // QString::number writes '.' whatever the locale. With 2 places "1234.50" has 7 characters, so
    // index 7 - 2 - 1 = 4 is replaced.
    if (decimals > 0)
        text[text.size() - decimals - 1] = decimalSeparator;
    return text;
}

QString displayForm(double value, int decimals, const NumberSymbols& symbols)
{
    const QString edit = editForm(value, decimals, symbols.decimal);
    const qsizetype firstDigit = edit.startsWith(u'-') ? 1 : 0;
    // For "-1234,50", firstDigit is 1 and integerEnd is 8 - 2 - 1 = 5, so only "1234" is grouped;
    // sign and decimals are put back around it.
    const qsizetype integerEnd = decimals > 0 ? edit.size() - decimals - 1 : edit.size();
    const QStringView integerDigits = QStringView(edit).sliced(firstDigit, integerEnd - firstDigit);
    return edit.left(firstDigit) + groupedDigits(integerDigits, symbols.group) + edit.mid(integerEnd);
}

} // namespace korva
