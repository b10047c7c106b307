#pragma once
// The display formats the statement's layouts print with (DisplayFormat
// patterns: grouping and decimals from the locale, half away from zero).

#include <QString>

namespace korva::formats {

inline const QString kWhole = QStringLiteral("#,0;-#,0");            // quantities, invoice numbers
inline const QString kTwo = QStringLiteral("#,0.00;-#,0.00");        // amounts, average weights
inline const QString kThree = QStringLiteral("#,0.000;-#,0.000");    // weights, prices, freight, commission
inline const QString kSumTwo = QStringLiteral("#,##0.00");           // block totals
inline const QString kSumThree = QStringLiteral("#,###0.000");       // block weight totals
inline const QString kPercent = QStringLiteral("0.00 %");            // already a percentage
inline const QString kAgentCode = QStringLiteral("000000");
inline const QString kPrintTime = QStringLiteral("dd/mm/yyyy hh:nn");
inline const QString kDate = QStringLiteral("dd/mm/yyyy");
inline const QString kQuote = QStringLiteral("0.00");

} // namespace korva::formats
