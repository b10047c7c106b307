#pragma once
// Display formats of field texts: "#,0.00;-#,0.00", "#,##0.00", "0.00 %",
// "000000" for numbers, "dd/mm/yyyy hh:nn" for dates. Grouping and decimal
// characters come from the locale; rounding is half away from zero on the
// exact decimal value.
//
// Numbers: up to three sections "positive;negative;zero". '0' is a digit that
// always shows, '#' one that shows when significant, ',' before the point
// turns on grouping by thousands, '.' is the decimal point; other characters
// (or 'quoted' text) before and after the digits are printed as they are. A
// negative value uses the second section when there is one (and prints no
// minus of its own), else the first with a leading minus. A value that rounds
// to zero uses the third section, or the first without a minus.
//
// Dates: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn (minutes; m or mm
// right after an hour also mean minutes), s ss, z zzz; other text is literal.
//
// One pattern holds both readings; the caller picks the one that fits its
// value (a number as a number, a date as a date).

#include "numbers/decimal.h"
#include "numbers/number_symbols.h"

#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

namespace korva {

class DisplayFormat {
public:
    DisplayFormat() = default; // no format: the value's own text
    explicit DisplayFormat(const QString& pattern);

    const QString& pattern() const { return pattern_; }
    bool isEmpty() const { return pattern_.isEmpty(); }

    // No format (an empty pattern) gives the number's plain text.
    QString formatNumber(const Decimal& value, const NumberSymbols& symbols) const;
    // An invalid date-time gives the empty text.
    QString formatDateTime(const QDateTime& value) const;

private:
    struct NumberSection {
        QString prefix;
        QString suffix;
        int integerDigits = 0; // '0's before the point: zero padding
        bool grouping = false;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool hasDigits = false;
        bool present = false; // the section has any text
    };
    struct DateToken {
        enum Kind { Literal, Day, DayName, Month, MonthName, Year, Hour, Minute, Second, Millisecond };
        Kind kind = Literal;
        int width = 0; // repetition count of the letter
        QString text;  // Literal only
    };

    static NumberSection parseNumberSection(const QString& section);
    static std::vector<DateToken> parseDate(const QString& pattern);
    QString formatWithSection(const NumberSection& section, const std::string& digits, bool minus,
                              const NumberSymbols& symbols) const;

    QString pattern_;
    std::vector<NumberSection> sections_;
    std::vector<DateToken> dateTokens_;
};

} // namespace korva
