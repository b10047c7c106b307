/*
 * Replaces a default locale of C with Brazilian Portuguese; others are kept.
 */
#include "numbers/home_locale.h"

#include <QLocale>

namespace korva {

void useHomeLocaleWithoutRegionalSetting()
{
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

} // namespace korva
