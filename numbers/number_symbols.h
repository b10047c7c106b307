#pragma once
// The characters a locale writes numbers with. Every text form of a number
// that people read takes them from here.

#include <QChar>
#include <QLocale>
#include <QString>

namespace korva {

struct NumberSymbols {
    // Default-constructed: the server's form (point, comma, minus), never a
    // person's; people's symbols come from of().
    QChar decimal = u'.';
    QString group = QStringLiteral(",");
    QString minus = QStringLiteral("-");

    // Symbols of `locale` (the default locale unless given).
    [[nodiscard]] static NumberSymbols of(const QLocale& locale = QLocale());
};

} // namespace korva
