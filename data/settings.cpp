/*
 * Fills ConnectionSettings from one table that ties each key to its environment variable and its
 * member; requireSetting searches the same table. Loading does not complain about missing values:
 * a blank one is reported only when requireSetting is asked for it.
 */
#include "data/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace korva {

namespace {

struct Key {
    const char* name;
    const char* env;
    QString ConnectionSettings::*field;
};

const Key kKeys[] = {
    {"server", "KORVA_SERVER_NAME", &ConnectionSettings::server},
    {"user", "KORVA_USER_NAME", &ConnectionSettings::user},
    {"password", "KORVA_PASSWORD", &ConnectionSettings::password},
    {"role_password", "KORVA_ROLE_PASSWORD", &ConnectionSettings::rolePassword},
};

QString settingsFile()
{
    const QString explicitFile = qEnvironmentVariable("KORVA_SETTINGS");
    if (!explicitFile.isEmpty())
        return explicitFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korva/resultado_vendas.ini");
}

} // namespace

ConnectionSettings loadConnectionSettings()
{
    ConnectionSettings s;
    s.file = settingsFile();
    QSettings file(s.file, QSettings::IniFormat);
    for (const Key& k : kKeys) {
        // A variable set to empty text counts as unset, so it cannot blank out a value from the
        // file.
        const QString env = qEnvironmentVariable(k.env);
        s.*k.field = env.isEmpty() ? file.value(QStringLiteral("database/") + QLatin1String(k.name)).toString()
                                   : env;
    }
    return s;
}

QString requireSetting(const ConnectionSettings& settings, const QString& key)
{
    for (const Key& k : kKeys) {
        if (key != QLatin1String(k.name))
            continue;
        const QString value = settings.*k.field;
        if (!value.isEmpty())
            return value;
        // One arg call fills all three places, so a percent sign in the path is not mistaken for a
        // place marker.
        throw SettingsError(QStringLiteral("Configuração ausente: \"%1\". Informe-a no arquivo %2 (grupo [database]) "
                                           "ou na variável de ambiente %3.")
                                .arg(key, QDir::toNativeSeparators(settings.file), QLatin1String(k.env))
                                .toStdString());
    }
    // Reached only when the key matches no row of kKeys, whatever the file or environment holds.
    throw SettingsError(QStringLiteral("Configuração desconhecida: \"%1\"").arg(key).toStdString());
}

} // namespace korva
