/*
 * Opens a batch program's connection from an explicit connection string or, when that is empty,
 * from the stored settings; only the second way also hands back the role's password.
 */
#include "host/tool_connection.h"

#include "data/settings.h"

ToolConnection connectTool(const QString& conninfo)
{
    if (!conninfo.isEmpty())
        return {korva::Connection::open(conninfo), std::nullopt};
    const korva::ConnectionSettings s = korva::loadConnectionSettings();
    std::optional<QString> rolePassword = korva::requireSetting(s, QStringLiteral("role_password"));
    return {korva::Connection::open(korva::requireSetting(s, QStringLiteral("server")),
                                    korva::requireSetting(s, QStringLiteral("user")), s.password),
            std::move(rolePassword)};
}
