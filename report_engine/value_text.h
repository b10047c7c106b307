#pragma once
// A field value as text: through its display format, or as its own text
// when the field has none.

#include "numbers/display_format.h"
#include "numbers/number_symbols.h"
#include "report_engine/value.h"

#include <QString>

namespace korva::report {

// Numbers and dates through the format (their own text when it is empty or
// the number does not fit an exact decimal); strings and Booleans as they
// are; null as the empty text.
QString formatValue(const Value& value, const DisplayFormat& format, const NumberSymbols& symbols);

// The value's own text: numbers with the decimal separator and no grouping,
// trailing zeros dropped (a float to fifteen significant digits); dates as
// dd/mm/yyyy, with hh:mm:ss when there is a time; Booleans as "True"/"False".
QString plainText(const Value& value, const NumberSymbols& symbols);

} // namespace korva::report
