#pragma once
// The display formats the statement's layouts print with (DisplayFormat
// patterns: grouping and decimals from the locale, half away from zero).

#include <QString>

namespace korva::formats {

inline constexpr QLatin1String kWhole("#,0;-#,0");         // quantities, invoice numbers
inline constexpr QLatin1String kTwo("#,0.00;-#,0.00");     // amounts, average weights
inline constexpr QLatin1String kThree("#,0.000;-#,0.000"); // weights, prices, freight, commission
inline constexpr QLatin1String kSumTwo("#,##0.00");        // block totals
inline constexpr QLatin1String kSumThree("#,###0.000");    // block weight totals
inline constexpr QLatin1String kPercent("0.00 %");         // already a percentage
inline constexpr QLatin1String kAgentCode("000000");
inline constexpr QLatin1String kPrintTime("dd/mm/yyyy hh:nn");
inline constexpr QLatin1String kDate("dd/mm/yyyy");
inline constexpr QLatin1String kQuote("0.00");

} // namespace korva::formats
