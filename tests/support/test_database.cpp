/*
 * Creates a database for a test as a copy of a template, runs SQL on it and drops it at the end.
 * TestDatabase does the creating and dropping over short-lived connections to the postgres
 * database, because PostgreSQL refuses to drop the database a session is connected to. Statements
 * go through libpq, and a failed one becomes a std::runtime_error with the server's message. The
 * server and template names come from environment variables, which must be set before a
 * TestDatabase is built.
 */
#include "tests/support/test_database.h"

#include "data/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korva::test {

namespace {

std::string envOrThrow(const char* name)
{
    const char* v = std::getenv(name);
    // A variable set to an empty text counts as unset.
    if (!v || !*v)
        throw std::runtime_error(std::string(name) +
                                 " is not set: run the tests through scripts/test, which starts the private server");
    return v;
}

class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    // Moving empties the source, so the result is cleared once; PQclear does nothing on a null
    // pointer.
    Result(Result&& other) noexcept : r_(other.r_) { other.r_ = nullptr; }
    PGresult* get() const { return r_; }

private:
    PGresult* r_;
};

Result run(PGconn* conn, const std::string& sql, const std::vector<std::optional<std::string>>& params)
{
    // These pointers lead into the strings of params, which must stay unchanged until the call
    // returns. A nullopt becomes a null pointer, which libpq sends as SQL NULL.
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    // PQexecParams takes a single statement; scripts with several go through Connection::exec. The
    // final 0 asks for results as text, which scalar() and rows() rely on.
    Result r(PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                          nullptr, 0));
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(std::string(PQerrorMessage(conn)) + "\nin: " + sql);
    return r;
}

std::string quoteIdent(const std::string& s) { return "\"" + s + "\""; }

} // namespace

std::string serverConninfo() { return envOrThrow("KORVA_TEST_SERVER"); }

std::string sourceDir() { return KORVA_SOURCE_DIR; }

std::string rolePassword()
{
    const ConnectionSettings settings = loadConnectionSettings();
    return requireSetting(settings, QStringLiteral("role_password")).toStdString();
}

std::string outputDir()
{
    const char* v = std::getenv("KORVA_TEST_OUTPUT");
    std::string dir = v && *v ? v : std::filesystem::temp_directory_path().string() + "/korva-test-output";
    std::filesystem::create_directories(dir);
    return dir;
}

Connection::Connection(const std::string& conninfo)
    : conn_(korva::Connection::open(QString::fromStdString(conninfo)))
{
}

void Connection::exec(const std::string& sql) const
{
    // PQexec runs a string of several statements as one transaction unless the script has its own
    // BEGIN or COMMIT, so a failure undoes the statements before it.
    Result r(PQexec(get(), sql.c_str()));
    const auto status = PQresultStatus(r.get());
    // An empty script is no error. The message quotes only the first 400 characters, as a fixture
    // can be long.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY)
        throw std::runtime_error(std::string(PQerrorMessage(get())) + "\nin: " + sql.substr(0, 400));
}

std::optional<std::string> Connection::scalar(const std::string& sql,
                                              const std::vector<std::optional<std::string>>& params) const
{
    Result r = run(get(), sql, params);
    // No row and a NULL value look the same to the caller.
    if (PQntuples(r.get()) == 0 || PQnfields(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
        return std::nullopt;
    return std::string(PQgetvalue(r.get(), 0, 0));
}

std::vector<std::vector<std::string>> Connection::rows(const std::string& sql,
                                                       const std::vector<std::optional<std::string>>& params) const
{
    Result r = run(get(), sql, params);
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < PQnfields(r.get()); ++j)
            row.emplace_back(PQgetisnull(r.get(), i, j) ? "<null>" : PQgetvalue(r.get(), i, j));
        out.push_back(std::move(row));
    }
    return out;
}

// The process id keeps programs that run side by side apart: name vendas in process 4711 gives
// t_vendas_4711.
TestDatabase::TestDatabase(const std::string& name)
    : name_("t_" + name + "_" + std::to_string(::getpid()))
{
    const std::string server = serverConninfo();
    const std::string tmpl = envOrThrow("KORVA_TEST_TEMPLATE");
    Connection admin(server + " dbname=postgres");
    // Removes a leftover whose process id has come round again; FORCE ends sessions still
    // connected to it. DROP and CREATE DATABASE cannot run inside a transaction block, so each has
    // its own exec call.
    admin.exec("DROP DATABASE IF EXISTS " + quoteIdent(name_) + " WITH (FORCE)");
    admin.exec("CREATE DATABASE " + quoteIdent(name_) + " TEMPLATE " + quoteIdent(tmpl));
    conninfo_ = server + " dbname=" + name_;
}

TestDatabase::~TestDatabase()
{
    // An exception leaving a destructor would end the whole test program.
    try {
        Connection admin(serverConninfo() + " dbname=postgres");
        admin.exec("DROP DATABASE IF EXISTS " + quoteIdent(name_) + " WITH (FORCE)");
    } catch (...) {
        // A database left behind is dropped by the next run of the same name.
    }
}

void TestDatabase::execFile(const std::string& relativePath) const
{
    std::ifstream in(sourceDir() + "/" + relativePath);
    if (!in)
        throw std::runtime_error("cannot read fixture " + relativePath);
    std::stringstream ss;
    ss << in.rdbuf();
    exec(ss.str());
}

} // namespace korva::test
