/*
 * Reads the connection settings, each from its environment variable or else from an ini file, and
 * hands them out by key. A refused file does not make loading throw: the reason is stored, and
 * requireSetting raises it only when the setting asked for is empty, so the environment alone can
 * be enough. Both functions walk kKeys, which ties a key to its variable and its field.
 */
#include "data/settings.h"

#include "data/connection.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

#include <memory>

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

// Why the file must not be read; empty when it may be (or does not exist).
QString refusalOf(const QString& path)
{
    // stat follows symbolic links, so the type and permissions checked are those of the target.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("O arquivo de configuração %1 não é um arquivo comum e não foi lido.").arg(shown);
    // One bit for group or others is enough to refuse: 0600 passes, while 0640 is refused and
    // shown as "0640", the octal digits padded to four.
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("O arquivo de configuração %1 guarda senhas e pode ser lido ou alterado por outros "
                              "usuários (permissões %2): não foi lido. Proteja-o com: chmod 600 %1")
            .arg(shown, QString::number(info.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')));
    return {};
}

} // namespace

ConnectionSettings loadConnectionSettings()
{
    ConnectionSettings s;
    s.file = settingsFile();
    s.refusal = refusalOf(s.file);
    std::unique_ptr<QSettings> file;
    // After a refusal `file` stays null, so no QSettings is created and a setting without a
    // variable ends up empty.
    if (s.refusal.isEmpty())
        file = std::make_unique<QSettings>(s.file, QSettings::IniFormat);
    for (const Key& k : kKeys) {
        // A variable set to an empty text counts as not set; "server" is then looked up as
        // "database/server".
        const QString env = qEnvironmentVariable(k.env);
        s.*k.field =
            env.isEmpty() && file ? file->value(QStringLiteral("database/") + QLatin1String(k.name)).toString() : env;
    }
    return s;
}

// Returns a value that is not empty or throws SettingsError.
QString requireSetting(const ConnectionSettings& settings, const QString& key)
{
    for (const Key& k : kKeys) {
        if (key != QLatin1String(k.name))
            continue;
        const QString value = settings.*k.field;
        // Only "server" has its form checked, and only when it reads as a connection string. Such
        // a string can carry a password, and the message does not repeat it.
        if (!value.isEmpty() && k.field == &ConnectionSettings::server && readsAsConninfo(value) &&
            !conninfoParses(value))
            throw SettingsError(QStringLiteral("Configuração inválida: \"server\" não é uma cadeia de conexão "
                                               "válida (cadeia de conexão inválida). Corrija-a no arquivo %1 "
                                               "(grupo [database]) ou na variável de ambiente %2.")
                                    .arg(QDir::toNativeSeparators(settings.file), QLatin1String(k.env))
                                    .toStdString());
        if (!value.isEmpty())
            return value;
        // The refusal goes before the "missing" message, because the unread file may well hold
        // this setting.
        if (!settings.refusal.isEmpty())
            throw SettingsError(settings.refusal.toStdString());
        throw SettingsError(QStringLiteral("Configuração ausente: \"%1\". Informe-a no arquivo %2 (grupo [database]) "
                                           "ou na variável de ambiente %3.")
                                .arg(key, QDir::toNativeSeparators(settings.file), QLatin1String(k.env))
                                .toStdString());
    }
    throw SettingsError(QStringLiteral("Configuração desconhecida: \"%1\"").arg(key).toStdString());
}

} // namespace korva
