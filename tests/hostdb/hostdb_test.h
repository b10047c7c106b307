#pragma once
// Shared ground of the host database tests: one database for the program,
// copied from the template and loaded with tests/hostdb/fixtures/cadastros.sql.

#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korva::test {

// The program's database (made on first use, dropped at exit).
const TestDatabase& hostDatabase();

// Expects `sql` to fail on `conn`; returns the server's message.
std::string expectFailure(const Connection& conn, const std::string& sql,
                          const std::vector<std::optional<std::string>>& params = {});

// The role password that hostdb/load hashed: KORVA_ROLE_PASSWORD, else
// role_password of the [database] group of the KORVA_SETTINGS file.
std::string rolePassword();

} // namespace korva::test
