/*
 * Opens PostgreSQL connections through libpq and ties each handle to one owner. Both open() forms
 * check a connection string first, then give the new handle to adopt(), which either returns it
 * ready for use or throws DatabaseError. The helpers that classify, check and describe the server
 * text keep its password out of those errors.
 */
#include "data/connection.h"

#include "data/database_error.h"

#include <QStringList>

#include <utility>

namespace korva {

namespace {

const char kInvalidConninfo[] = "cadeia de conexão inválida";

// libpq's reason for a text it cannot parse may quote the text, password
// and all: the text is only ever described as invalid.
[[noreturn]] void refuseInvalidConninfo()
{
    throw DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados: ") +
                            QString::fromUtf8(kInvalidConninfo),
                        QStringLiteral("08001"));
}

} // namespace

bool readsAsConninfo(const QString& server)
{
    // The same test libpq applies to an expanded dbname, so a database name containing '=' counts
    // as a connection string.
    return server.contains(QLatin1Char('=')) || server.startsWith(QLatin1String("postgresql://")) ||
           server.startsWith(QLatin1String("postgres://"));
}

bool conninfoParses(const QString& conninfo)
{
    char* err = nullptr;
    PQconninfoOption* opts = PQconninfoParse(conninfo.toUtf8().constData(), &err);
    PQfreemem(err);
    const bool parses = opts != nullptr;
    PQconninfoFree(opts);
    return parses;
}

QString describeServer(const QString& conninfo)
{
    if (!readsAsConninfo(conninfo))
        return QStringLiteral("dbname=%1").arg(conninfo);
    char* err = nullptr;
    PQconninfoOption* opts = PQconninfoParse(conninfo.toUtf8().constData(), &err);
    if (!opts) {
        PQfreemem(err);
        return QString::fromUtf8(kInvalidConninfo);
    }
    QStringList parts;
    // The array lists every option libpq knows, with a null val for those not set, and ends at a
    // null keyword. Only the four named keys are copied: "host=db port=5433 password=x" gives
    // "host=db port=5433".
    for (PQconninfoOption* o = opts; o->keyword; ++o) {
        const QString key = QString::fromLatin1(o->keyword);
        if (o->val && *o->val &&
            (key == QLatin1String("host") || key == QLatin1String("port") || key == QLatin1String("dbname") ||
             key == QLatin1String("service")))
            parts << key + QLatin1Char('=') + QString::fromUtf8(o->val);
    }
    PQconninfoFree(opts);
    return parts.join(QLatin1Char(' '));
}

Connection::~Connection() { close(); }

Connection::Connection(Connection&& other) noexcept : conn_(std::exchange(other.conn_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept
{
    // Without this check a self-move would close the connection it is meant to keep.
    if (this != &other) {
        close();
        conn_ = std::exchange(other.conn_, nullptr);
    }
    return *this;
}

void Connection::close()
{
    // The member is nulled as the handle is finished, so a second close(), or the destructor after
    // it, does nothing.
    if (conn_)
        PQfinish(std::exchange(conn_, nullptr));
}

Connection Connection::adopt(PGconn* conn, const QString& server, const QString& user)
{
    Connection c;
    c.conn_ = conn; // finished by c on every way out
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq owns the message buffer and frees it with the connection, so the text is copied
        // here.
        const QString reason = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        const QString who = user.isEmpty() ? describeServer(server)
                                           : QStringLiteral("%1, usuário %2").arg(describeServer(server), user);
        // Both arguments are substituted in one call, so a "%2" inside the server or user text is
        // not taken for a placeholder.
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados (%1): %2").arg(who, reason),
                            QStringLiteral("08001"));
    }
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    return c;
}

Connection Connection::open(const QString& conninfo)
{
    // Must come before connecting: adopt() puts libpq's error text in the exception.
    if (!conninfoParses(conninfo))
        refuseInvalidConninfo();
    return adopt(PQconnectdb(conninfo.toUtf8().constData()), conninfo, {});
}

Connection Connection::open(const QString& server, const QString& user, const QString& password)
{
    if (readsAsConninfo(server) && !conninfoParses(server))
        refuseInvalidConninfo();
    const QByteArray serverUtf8 = server.toUtf8();
    const QByteArray userUtf8 = user.toUtf8();
    const QByteArray passwordUtf8 = password.toUtf8();
    const char* keywords[] = {"dbname", "user", "password", "application_name", nullptr};
    // Pairs with keywords by position, both ending in null. The final 1 in the call lets dbname be
    // expanded as a connection string; user and password come after it and so override the
    // string's own. A null password leaves the string's, or libpq's default, in force.
    const char* values[] = {serverUtf8.constData(), userUtf8.constData(),
                            passwordUtf8.isEmpty() ? nullptr : passwordUtf8.constData(), "resultado_vendas", nullptr};
    return adopt(PQconnectdbParams(keywords, values, 1), server, user);
}

} // namespace korva
