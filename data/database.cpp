/*
 * Keeps the live Database objects findable by alias and hands a query the connection to run on.
 * Before sending a statement a query calls ensureConnected(), which first lets another query take
 * in the rows still arriving for it, then returns the attached handle or the database's own
 * connection, opened or replaced on demand. Queries register themselves as raw pointers, so
 * closing can reach them and they must be destroyed before their Database.
 */
#include "data/database.h"

#include "data/database_error.h"
#include "data/query.h"
#include "data/settings.h"

#include <algorithm>

namespace korva {

namespace {

std::vector<Database*>& registry()
{
    // Built on first use, before the first Database is complete, so it exists whatever the order
    // of static initialisation and outlives a static Database.
    static std::vector<Database*> databases;
    return databases;
}

} // namespace

Database::Database(QString aliasName) : aliasName_(std::move(aliasName)) { registry().push_back(this); }

Database::~Database()
{
    close();
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Database* Database::find(const QString& aliasName)
{
    for (Database* db : registry())
        if (db->aliasName_.compare(aliasName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

void Database::setParams(const QStringList& params)
{
    if (connected())
        throw DatabaseError(
            QStringLiteral("Não é possível alterar os parâmetros de um banco de dados conectado (%1)").arg(aliasName_));
    params_ = params;
}

QString Database::param(const QString& name) const
{
    // The first matching line wins. Only the name is trimmed: "USER NAME = ana" yields " ana",
    // space included.
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::attach(PGconn* handle)
{
    // Queries close first, because abandoning a stream still needs the own connection.
    if (own_) {
        closeDatasets();
        own_.close();
    }
    attached_ = handle;
}

void Database::detach() { attached_ = nullptr; }

PGconn* Database::ensureConnected()
{
    // A connection reading a statement's rows one at a time runs nothing
    // else until they are all in.
    if (receiving_)
        receiving_->receiveAll();
    if (attached_)
        return attached_;
    if (own_ && PQstatus(own_.get()) == CONNECTION_BAD) {
        // Its session (role, company, key lists) went with it: a new one is
        // prepared as at the first statement.
        own_.close();
        try {
            openOwnConnection();
        } catch (const DatabaseError& e) {
            // Only a failure to connect is reworded as a lost connection; other errors pass
            // unchanged. Either way own_ is empty, so the next call opens afresh.
            if (e.isConnectionFailure())
                throw DatabaseError(connectionLostMessage(e.message()), QString::fromLatin1(kConnectionFailure));
            throw;
        }
    }
    if (!own_)
        openOwnConnection();
    return own_.get();
}

QString Database::connectionLostMessage(const QString& reason) const
{
    const QString what = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString advice =
        attached_ ? reconnectAdvice_
                  : QStringLiteral("Ela será refeita na próxima operação, assim que o servidor responder.");
    const QString message = QStringLiteral("A conexão com o banco de dados foi perdida: ") + what;
    return advice.isEmpty() ? message : message + QLatin1Char('\n') + advice;
}

void Database::openOwnConnection()
{
    const ConnectionSettings settings = loadConnectionSettings();
    QString server = param(QStringLiteral("SERVER NAME"));
    QString user = param(QStringLiteral("USER NAME"));
    if (server.isEmpty() || server == settings.server)
        server = requireSetting(settings, QStringLiteral("server")); // checked, and named if it is wrong
    if (user.isEmpty())
        user = requireSetting(settings, QStringLiteral("user"));
    own_ = Connection::open(server, user, param(QStringLiteral("PASSWORD")));
    // own_ is already set, so statements the handler runs through this database use it instead of
    // opening another.
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            // A connection whose set-up failed is not kept half ready.
            own_.close();
            throw;
        }
    }
}

void Database::closeDatasets()
{
    // A copy, since closing a query can call the installed log, which may create or destroy
    // queries of this database.
    const auto queries = queries_;
    for (Query* q : queries)
        q->close();
}

void Database::close()
{
    closeDatasets();
    own_.close();
    attached_ = nullptr;
}

void Database::registerQuery(Query* q) { queries_.push_back(q); }

void Database::unregisterQuery(Query* q)
{
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
}

} // namespace korva
