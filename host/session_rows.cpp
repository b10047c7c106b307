#include "host/session_rows.h"

#include <QStringList>

namespace {

bool run(PGconn* conn, const char* sql, const QList<QByteArray>& params, QString& error)
{
    std::vector<const char*> values;
    for (const QByteArray& p : params)
        values.push_back(p.constData());
    PGresult* r = PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok)
        error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}

} // namespace

bool prepareHostSession(PGconn* conn, const HostOptions& options, QString& error)
{
    if (!run(conn, "CALL korva.set_nls_parameters()", {}, error) ||
        !run(conn, "CALL pkg_korva.set_empresa($1)", {QByteArray::number(options.company)}, error)) {
        error = QStringLiteral("o banco de dados não tem os objetos do ERP (hostdb): %1").arg(error);
        return false;
    }
    // The module's parameter list: the connection's identity and the host's
    // choices. The password is not handed over: the module never needs it on
    // the host's connection, and it is not left in a table.
    const char* user = PQuser(conn);
    const char* db = PQdb(conn);
    QStringList rows{
        QStringLiteral("LANGUAGE=%1").arg(options.language),
        QStringLiteral("SERVER NAME=dbname=%1").arg(QString::fromUtf8(db ? db : "")),
        QStringLiteral("USER NAME=%1").arg(QString::fromUtf8(user ? user : "")),
        QStringLiteral("DEFAULT COMPANY=%1").arg(options.company),
    };
    rows << options.extraRows;
    int order = 1;
    for (const QString& row : rows) {
        const qsizetype eq = row.indexOf(QLatin1Char('='));
        if (!run(conn, "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                 {(QStringLiteral("*BDE*") + row.left(eq)).toUtf8(), row.mid(eq + 1).toUtf8(),
                  QByteArray::number(order++)},
                 error)) {
            error = QStringLiteral("não foi possível gravar os parâmetros da sessão: %1").arg(error);
            return false;
        }
    }
    return true;
}
