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

} // namespace korva::test
