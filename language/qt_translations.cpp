/*
 * Keeps at most one Qt translation installed in the application: each switch, like the destructor,
 * first removes the former one, with installed_ telling whether there is one to remove.
 */
#include "language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace korva {

QtTranslations::~QtTranslations()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

QString QtTranslations::fileOf(int language)
{
    switch (language) {
    case 1: return QStringLiteral("qtbase_pt_BR");
    case 2: return QStringLiteral("qtbase_es");
    default: return QString();
    }
}

bool QtTranslations::setLanguage(int language)
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
    // Cleared before the early returns, so English or a failed load leaves nothing marked for
    // removal.
    installed_ = false;
    const QString file = fileOf(language);
    if (file.isEmpty())
        return true;
    if (!translator_.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

} // namespace korva
