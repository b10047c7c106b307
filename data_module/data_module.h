#pragma once
// The module's shared services: the database component every query reaches
// through the alias "Data_Base", the language dispatcher of the translated
// windows, and the translation of the widget toolkit's built-in texts.

#include "data/database.h"
#include "language/language_dispatcher.h"
#include "language/qt_translations.h"
#include "language/toolkit_localizer.h"

#include <QObject>
#include <QStringList>

namespace korva {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override = default;

    // The parameter list the database starts with (driver settings kept for
    // the host's tools; server, login and password from the settings).
    static QStringList defaultParams();

    void DataModuleCreate();
    // Role, national-language settings and current company of a connection
    // the module opened by itself.
    void Database1AfterConnect(Database& sender);
    void SetEmpresa(double codigo_empresa);

    Database Database1{QStringLiteral("Data_Base")};
    LanguageDispatcher siLangDispatcher_Main;
    ToolkitLocalizer cxLocalizer;
    // Qt's own dialogs follow the dispatcher's language.
    QtTranslations qtTranslations;
};

// Created at load, released by LibExit.
extern TDataModule_Library* DataModule_Library;

} // namespace korva
