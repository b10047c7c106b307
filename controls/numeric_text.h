#pragma once

// The three text rules of the numeric edit, free of any widget: reading a
// typed text as a number, and the edit and display forms of a number.

#include "numbers/number_symbols.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace korva {

// Reads `text` as a number: the ASCII digits, and the first decimal separator
// among them, count; every other character is skipped. The result is
// negative when the text starts with '-' and holds a digit. Empty or
// digit-less text reads 0; digits beyond the range of double read +-infinity.
[[nodiscard]] double parseNumericText(QStringView text, QChar decimalSeparator);

// Edit form: fixed notation with exactly `decimals` places (rounded half away
// from zero), ASCII digits, a leading '-' for negatives, no grouping. A value
// that rounds to zero has no sign; a value that is not finite gives the form
// of zero.
[[nodiscard]] QString editForm(double value, int decimals, QChar decimalSeparator);

// Display form: the edit form with the integer digits grouped by three.
[[nodiscard]] QString displayForm(double value, int decimals, const NumberSymbols& symbols);

} // namespace korva
