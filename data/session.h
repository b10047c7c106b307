#pragma once
// What a database session needs before the report's statements run on it:
// the role korva_user enabled with its password (on a connection the module
// opened itself), the date style dates are read and written in, and the
// current company that pkg_korva.get_empresa() returns.

#include "data/database.h"

#include <QString>

#include <optional>

namespace korva {

struct SessionSettings {
    std::optional<QString> rolePassword; // nullopt: the login's own rights
    double company = 1;
};

// Runs, on the database's connection and in this order: the role, the date
// style, the company. Throws DatabaseError from the first that fails.
void prepareSession(Database& db, const SessionSettings& settings);

// Makes `company` the session's current company.
void setCurrentCompany(Database& db, double company);

// True when the database's server is in recovery (a hot standby): its
// sessions are read-only and write no rows, not even session-private ones.
[[nodiscard]] bool serverInRecovery(Database& db);

} // namespace korva
