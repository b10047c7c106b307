/*
 * Sets up the shared database component and keeps the toolkit's and Qt's texts in the active
 * language. The constructor fills the parameters and the connect callback, then applies the
 * language. The settings are read once for the parameter list and again in the connect callback,
 * which needs the role password that the list does not hold.
 */
#include "data_module/data_module.h"

#include "data/session.h"
#include "data/settings.h"
#include "numbers/number_text.h"

namespace korva {

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setParams(defaultParams());
    // The callback captures this; it is stored in a member and so goes with the object it points
    // to.
    Database1.afterConnect = [this](Database& db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

QStringList TDataModule_Library::defaultParams()
{
    // Server, user and password go in as loaded, without requireSetting, so a missing one does not
    // raise its SettingsError while the module is being created.
    const ConnectionSettings s = loadConnectionSettings();
    return {
        QStringLiteral("SERVER NAME=") + s.server,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + s.user,
        QStringLiteral("PASSWORD=") + s.password,
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate()
{
    // The signal connected below reports later changes only, so the language already active is
    // applied here by hand.
    qtTranslations.setLanguage(siLangDispatcher_Main.activeLanguage());
    // Without the file the toolkit keeps its built-in texts.
    cxLocalizer.activate();
    connect(&siLangDispatcher_Main, &LanguageDispatcher::languageChanged, this, [this](int language) {
        qtTranslations.setLanguage(language);
        cxLocalizer.raise();
    });
}

void TDataModule_Library::Database1AfterConnect(Database& sender)
{
    const ConnectionSettings settings = loadConnectionSettings();
    // Read back from the connection's own parameters, so a changed "DEFAULT COMPANY" counts; text
    // that is no number leads to company 1.
    const auto company = readLocaleNumber(sender.param(QStringLiteral("DEFAULT COMPANY")));
    // Without a role password requireSetting throws before prepareSession is called.
    prepareSession(sender, {requireSetting(settings, QStringLiteral("role_password")), company.value_or(1)});
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) { setCurrentCompany(Database1, codigo_empresa); }

} // namespace korva
