#pragma once
// Where the module finds what it needs to open a connection of its own: the
// server, the login, its password and the password of the role korva_user.
// They come from a settings file or the environment, never from the code,
// and are never written to any log or message.
//
// File: $KORVA_SETTINGS, else $XDG_CONFIG_HOME/korva/resultado_vendas.ini
// (~/.config/...); INI group [database], keys server, user, password,
// role_password. Environment variables override the file: KORVA_SERVER_NAME,
// KORVA_USER_NAME, KORVA_PASSWORD, KORVA_ROLE_PASSWORD. A file that others
// than its owner may read or write (or that is no plain file) is not read,
// as libpq treats its password file: it holds passwords.

#include <QString>

#include <stdexcept>

namespace korva {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConnectionSettings {
    QString server; // libpq connection string or database name
    QString user;
    QString password;
    QString rolePassword;
    QString file;    // the file read, for messages
    QString refusal; // why the file was not read; empty when it was (or is absent)
};

ConnectionSettings loadConnectionSettings();

// The value, or a SettingsError naming the setting and where it is looked
// for (or why the file was refused). A server that libpq cannot parse is
// refused without its contents.
QString requireSetting(const ConnectionSettings& settings, const QString& key);

} // namespace korva
