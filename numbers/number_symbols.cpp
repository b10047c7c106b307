/*
 * Copies a locale's separators and minus sign into a NumberSymbols; an empty decimal point or
 * minus leaves the struct's default in place.
 */
#include "numbers/number_symbols.h"

namespace korva {

NumberSymbols NumberSymbols::of(const QLocale& locale)
{
    NumberSymbols symbols;
    const QString decimal = locale.decimalPoint();
    if (!decimal.isEmpty())
        symbols.decimal = decimal.front();
    symbols.group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    if (!minus.isEmpty())
        symbols.minus = minus;
    return symbols;
}

} // namespace korva
