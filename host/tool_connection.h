#pragma once
// The connection of a batch program: --db when given, else the settings file
// the module reads (server, login, password and the role's password), so that
// an installed program needs no password on its command line.

#include "data/connection.h"

#include <QString>

#include <optional>

struct ToolConnection {
    korva::Connection connection;
    std::optional<QString> rolePassword; // set when read from the settings
};

// Throws the data layer's errors, or a SettingsError naming what is missing.
ToolConnection connectTool(const QString& conninfo);
