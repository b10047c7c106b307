/*
 * Makes databases on the private server by copying a template, and runs SQL on them through libpq,
 * turning failed results into exceptions. A TestDatabase creates its database over a short-lived
 * admin connection and then keeps just the name and connection string, from which connect and exec
 * open new connections. The server and template variables must be set before one is made, and the
 * standby's before onStandby, which polls until replay has passed the primary's position.
 */
#include "tests/support/test_database.h"

#include "data/database_error.h"
#include "data/settings.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korva::test {

namespace {

std::string envOrThrow(const char* name)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        throw std::runtime_error(std::string(name) +
                                 " is not set: run the tests through scripts/test, which starts the private server");
    return v;
}

// Owns one PGresult and clears it once: a move leaves null in the source, and PQclear ignores
// null.
class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    Result(Result&& other) noexcept : r_(other.r_) { other.r_ = nullptr; }
    PGresult* get() const { return r_; }

private:
    PGresult* r_;
};

Result run(PGconn* conn, const std::string& sql, const std::vector<std::optional<std::string>>& params)
{
    std::vector<const char*> values;
    // The pointers refer to the strings in params, which must stay in place until the call
    // returns; an empty optional becomes a null pointer, which libpq sends as SQL NULL.
    values.reserve(params.size());
    for (const auto& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    // No parameter types are given, so the server infers them or takes them from a cast such as
    // $1::pg_lsn. The last 0 asks for text results, which scalar and rows read as C strings.
    // PQexecParams takes a single statement; scripts go through exec.
    Result r(
        PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(std::string(PQerrorMessage(conn)) + "\nin: " + sql);
    return r;
}

std::string quoteIdent(const std::string& s) { return "\"" + s + "\""; }

} // namespace

std::string serverConninfo() { return envOrThrow("KORVA_TEST_SERVER"); }

std::string onStandby(const TestDatabase& db)
{
    // The insert position, not the written one: the test server commits
    // asynchronously, so a commit may not be written yet.
    const std::string target = *Connection(db.conninfo()).scalar("SELECT pg_current_wal_insert_lsn()::text");
    // The database's own connection string with the standby's socket: the
    // same login and options (a repeated keyword takes its last value).
    const std::string standby = db.conninfo() + " " + envOrThrow("KORVA_TEST_STANDBY");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string last = "no connection";
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            // The database itself arrives by replay: until then no connection.
            const Connection conn(standby);
            // This is not a DatabaseError, so the handler below lets it through and the wait ends
            // at once instead of after 60 s.
            if (conn.scalar("SELECT pg_is_in_recovery()::text") != "true")
                throw std::runtime_error(standby + " is no standby: the server is not in recovery");
            // The comparison is made on pg_lsn, not on text: 0/9000000 lies before 0/10000000 but
            // would sort after it as a string. A NULL replay position gives nullopt, which is not
            // "true", so the loop goes on.
            if (conn.scalar("SELECT (pg_last_wal_replay_lsn() >= $1::pg_lsn)::text", {target}) == "true")
                return standby;
            last = "replayed up to " + conn.scalar("SELECT pg_last_wal_replay_lsn()::text").value_or("?");
        } catch (const DatabaseError& e) {
            last = e.what();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the standby did not reach " + target + " within 60 s (" + last + ")");
}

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

Connection::Connection(const std::string& conninfo) : conn_(korva::Connection::open(QString::fromStdString(conninfo)))
{
}

void Connection::exec(const std::string& sql) const
{
    // PQexec accepts several statements in one string and stops at the first that fails, returning
    // its result. An empty query passes, so a script with nothing but comments is no error.
    Result r(PQexec(get(), sql.c_str()));
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY)
        throw std::runtime_error(std::string(PQerrorMessage(get())) + "\nin: " + sql.substr(0, 400));
}

std::optional<std::string> Connection::scalar(const std::string& sql,
                                              const std::vector<std::optional<std::string>>& params) const
{
    Result r = run(get(), sql, params);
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

// The tag "report" in process 4711 gives t_report_4711, which keeps test processes running side by
// side apart.
TestDatabase::TestDatabase(const std::string& name) : name_("t_" + name + "_" + std::to_string(::getpid()))
{
    const std::string server = serverConninfo();
    const std::string tmpl = envOrThrow("KORVA_TEST_TEMPLATE");
    Connection admin(server + " dbname=postgres");
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    // Statements sent in one PQexec share a transaction, where DROP and CREATE DATABASE are
    // refused, so each has its own exec.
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
