/*
 * Gives the host tests one database, filled on the first call, and a helper that returns the
 * message of an expected failure.
 */
#include "tests/hostdb/hostdb_test.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace korva::test {

const TestDatabase& hostDatabase()
{
    static const TestDatabase db("hostdb");
    // Statics start in order and once, so the script runs a single time, on a finished database.
    static const bool loaded = (db.execFile("tests/hostdb/fixtures/cadastros.sql"), true);
    (void)loaded;
    return db;
}

std::string expectFailure(const Connection& conn, const std::string& sql,
                          const std::vector<std::optional<std::string>>& params)
{
    try {
        conn.rows(sql, params);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    ADD_FAILURE() << "statement succeeded but should fail: " << sql;
    return {};
}

} // namespace korva::test
