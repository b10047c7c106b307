#pragma once
// Brazilian Portuguese, as the module's users have it: decimal comma,
// grouping dot. Every test program starts with it.

#include <QLocale>

namespace korva::test {

inline void useBrazilianLocale() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

} // namespace korva::test
