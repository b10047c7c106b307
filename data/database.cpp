#include "data/database.h"

#include "data/database_error.h"
#include "data/query.h"
#include "data/settings.h"

#include <algorithm>
#include <memory>

namespace korva {

namespace {

std::vector<Database*>& registry()
{
    static std::vector<Database*> databases;
    return databases;
}

// "host=/run/x port=5432 dbname=korva" from a connection string, without
// anything secret, for messages.
QString describeServer(const QString& server)
{
    char* err = nullptr;
    PQconninfoOption* opts = PQconninfoParse(server.toUtf8().constData(), &err);
    if (!opts) {
        PQfreemem(err);
        return QStringLiteral("dbname=%1").arg(server);
    }
    QStringList parts;
    for (PQconninfoOption* o = opts; o->keyword; ++o) {
        const QString key = QString::fromLatin1(o->keyword);
        if (o->val && *o->val && (key == QLatin1String("host") || key == QLatin1String("port") ||
                                  key == QLatin1String("dbname") || key == QLatin1String("service")))
            parts << key + QLatin1Char('=') + QString::fromUtf8(o->val);
    }
    PQconninfoFree(opts);
    return parts.join(QLatin1Char(' '));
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
        throw DatabaseError(QStringLiteral("Não é possível alterar os parâmetros de um banco de dados conectado (%1)")
                                .arg(aliasName_));
    params_ = params;
}

QString Database::param(const QString& name) const
{
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::attach(PGconn* handle)
{
    if (own_) {
        closeDatasets();
        PQfinish(own_);
        own_ = nullptr;
    }
    attached_ = handle;
}

void Database::detach() { attached_ = nullptr; }

PGconn* Database::ensureConnected()
{
    if (!connected())
        openOwnConnection();
    return handle();
}

void Database::openOwnConnection()
{
    const ConnectionSettings settings = loadConnectionSettings();
    QString server = param(QStringLiteral("SERVER NAME"));
    QString user = param(QStringLiteral("USER NAME"));
    if (server.isEmpty())
        server = requireSetting(settings, QStringLiteral("server"));
    if (user.isEmpty())
        user = requireSetting(settings, QStringLiteral("user"));
    const QByteArray serverUtf8 = server.toUtf8();
    const QByteArray userUtf8 = user.toUtf8();
    const QByteArray passwordUtf8 = param(QStringLiteral("PASSWORD")).toUtf8();
    // The server setting may be a whole connection string; login and password
    // travel as separate keywords so that nothing in them is parsed.
    const char* keywords[] = {"dbname", "user", "password", "application_name", nullptr};
    const char* values[] = {serverUtf8.constData(), userUtf8.constData(),
                            passwordUtf8.isEmpty() ? nullptr : passwordUtf8.constData(), "resultado_vendas", nullptr};
    PGconn* conn = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados (%1, usuário %2): %3")
                                .arg(describeServer(server), user, reason));
    }
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    own_ = conn;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            // A connection whose set-up failed is not kept half ready.
            PQfinish(own_);
            own_ = nullptr;
            throw;
        }
    }
}

void Database::closeDatasets()
{
    const auto queries = queries_;
    for (Query* q : queries)
        q->close();
}

void Database::close()
{
    closeDatasets();
    if (own_) {
        PQfinish(own_);
        own_ = nullptr;
    }
    attached_ = nullptr;
}

void Database::registerQuery(Query* q) { queries_.push_back(q); }

void Database::unregisterQuery(Query* q) { queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end()); }

} // namespace korva
