#pragma once
// Numbers as plain text: the server's form (what PostgreSQL reads under any
// locale), the plain form people read (the locale's decimal separator, no
// grouping, no trailing zeros), and reading numbers that people typed or
// that were kept as text.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace korva {

// Shortest text of a double that reads back as the same value, with a point
// ("0.1", "1e+20"). Throws std::invalid_argument for NaN and infinities.
[[nodiscard]] QString doubleToSqlText(double v);

// A number's plain text with a point ("1234.5000", as the server or Decimal
// writes it) as people read it: "1234,5". Trailing zeros of the fraction go,
// and the separator when nothing follows it; a text with an exponent keeps
// its digits.
[[nodiscard]] QString plainNumberText(QString text, QChar decimal);

// A double as people read it: its shortest exact text in fixed notation,
// trailing zeros dropped (0.1 gives "0,1", 1e20 "100000000000000000000").
[[nodiscard]] QString plainDoubleText(double v, QChar decimal);

// A double to fifteen significant digits, as a float field without a format
// shows itself: 0.1 + 0.2 gives "0,3".
[[nodiscard]] QString significantDoubleText(double v, QChar decimal);

// Integer digits grouped by three from the right: "1234567" gives "1.234.567".
[[nodiscard]] QString groupedDigits(QStringView digits, const QString& group);

enum class Grouping { Allowed, Rejected };

// A number in the locale's form (blanks around it ignored); nullopt when the
// text is not one.
[[nodiscard]] std::optional<double> readLocaleNumber(QStringView text, const QLocale& locale = QLocale(),
                                                     Grouping grouping = Grouping::Allowed);
// The locale's form, else the server's ("1234.5"); nullopt when neither.
[[nodiscard]] std::optional<double> readNumber(QStringView text, const QLocale& locale = QLocale());

} // namespace korva
