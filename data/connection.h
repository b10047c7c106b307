#pragma once
// A libpq connection this program opened and owns: finished when the object
// goes, whichever way its owner leaves. A failed opening throws DatabaseError
// with SQLSTATE 08001 ("cannot establish the connection"), the server tried
// and libpq's reason, never a password; a connection string libpq cannot
// parse is refused before libpq sees it, as "cadeia de conexão inválida". The server's notices are not printed:
// the module writes no log.

#include <libpq-fe.h>

#include <QString>

namespace korva {

class Connection {
public:
    Connection() = default; // no connection
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // conninfo: a libpq connection string or URI.
    [[nodiscard]] static Connection open(const QString& conninfo);
    // server: a connection string or a database name. Login and password
    // travel as keywords of their own, so that nothing in them is parsed.
    [[nodiscard]] static Connection open(const QString& server, const QString& user, const QString& password);

    PGconn* get() const { return conn_; }
    explicit operator bool() const { return conn_ != nullptr; }
    void close();

private:
    static Connection adopt(PGconn* conn, const QString& server, const QString& user);

    PGconn* conn_ = nullptr;
};

// Whether libpq reads `server` as a connection string or URI rather than as
// a database name.
[[nodiscard]] bool readsAsConninfo(const QString& server);
// Whether libpq can parse `conninfo` (PQconninfoParse).
[[nodiscard]] bool conninfoParses(const QString& conninfo);

// host, port, dbname and service of a connection string, for messages
// (never a password); "dbname=" and the text when it is a database name;
// "cadeia de conexão inválida", without its contents, when libpq cannot
// parse it.
[[nodiscard]] QString describeServer(const QString& conninfo);

} // namespace korva
