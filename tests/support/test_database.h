#pragma once
// Fresh databases for tests: each is copied from the template that
// scripts/test loads (the host objects, no data) and dropped afterwards, so
// tests never depend on each other's rows.

#include "data/connection.h"

#include <libpq-fe.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva::test {

// libpq connection string of the private server without a database name
// (KORVA_TEST_SERVER); throws with a clear text when the variable is unset.
std::string serverConninfo();

// A connection of the data layer with small conveniences for fixtures and
// checks, in plain SQL with $n parameters.
class Connection {
public:
    // Throws DatabaseError when the server cannot be reached.
    explicit Connection(const std::string& conninfo);

    PGconn* get() const { return conn_.get(); }
    // Runs one or more statements; throws std::runtime_error with the
    // server's message on failure.
    void exec(const std::string& sql) const;
    // First column of the first row; nullopt for NULL or no row.
    std::optional<std::string> scalar(const std::string& sql,
                                      const std::vector<std::optional<std::string>>& params = {}) const;
    // Every row, every column as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<std::optional<std::string>>& params = {}) const;

private:
    korva::Connection conn_;
};

class TestDatabase {
public:
    // name: a short tag for the database name; the process id is added.
    explicit TestDatabase(const std::string& name);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& name() const { return name_; }
    // The owner's connection: fixtures, data of the host's own tables.
    const std::string& conninfo() const { return conninfo_; }
    // The module's: the same login under the role korva_user, as the module
    // connects, so that reading anything beyond the host's interface fails.
    std::string moduleConninfo() const { return conninfo_ + " options='-c role=korva_user'"; }
    Connection connect() const { return Connection(conninfo_); }
    // Runs a script on a throwaway connection.
    void exec(const std::string& sql) const { connect().exec(sql); }
    // Runs the statements of a file, path relative to the source tree.
    void execFile(const std::string& relativePath) const;

private:
    std::string name_;
    std::string conninfo_;
};

// The database as the private server's hot standby has it (KORVA_TEST_STANDBY:
// its host and port),
// once the standby has replayed all the primary had written when called: the
// database itself and every row committed before. Throws when the standby is
// not in recovery or has not caught up within 60 s.
std::string onStandby(const TestDatabase& db);

// The role password that hostdb/load hashed, from the settings of the test
// run (KORVA_ROLE_PASSWORD or the KORVA_SETTINGS file).
std::string rolePassword();

// Root of the source tree (for fixture files).
std::string sourceDir();
// Folder where tests leave what they render (PDF, PNG, XLSX).
std::string outputDir();

} // namespace korva::test
