/*
 * Attaches the host's open connection to a korva::Database, prepares the session for the chosen
 * company, then writes the parameter rows into korva.korva_session. The session comes first, and a
 * failure there ends the call before any row is inserted. Both stages rethrow database errors with
 * a Portuguese message in front and the original SQL state kept, so a caller can still tell the
 * causes apart.
 */
#include "host/session_rows.h"

#include "data/database.h"
#include "data/database_error.h"
#include "data/query.h"
#include "data/session.h"

#include <QStringList>

void prepareHostSession(PGconn* conn, const HostOptions& options)
{
    korva::Database db(QStringLiteral("Host"));
    db.attach(conn);
    try {
        korva::prepareSession(db, {std::nullopt, static_cast<double>(options.company)});
    } catch (const korva::DatabaseError& e) {
        throw korva::DatabaseError(
            QStringLiteral("o banco de dados não tem os objetos do ERP (hostdb): %1").arg(e.message()), e.sqlState());
    }
    // The module's parameter list: the connection's identity and the host's
    // choices. The password is not handed over: the module never needs it on
    // the host's connection, and it is not left in a table.
    const char* user = PQuser(conn);
    const char* dbName = PQdb(conn);
    QStringList rows{
        QStringLiteral("LANGUAGE=%1").arg(options.language),
        QStringLiteral("SERVER NAME=dbname=%1").arg(QString::fromUtf8(dbName ? dbName : "")),
        QStringLiteral("USER NAME=%1").arg(QString::fromUtf8(user ? user : "")),
        QStringLiteral("DEFAULT COMPANY=%1").arg(options.company),
    };
    rows << options.extraRows;
    korva::Query insert(db);
    insert.setSql(
        QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:name, :value, :n)"));
    // Rows are numbered from 1 in list order: LANGUAGE is 1, DEFAULT COMPANY is 4 and the first
    // extra row is 5.
    int order = 1;
    for (const QString& row : rows) {
        // Only the first '=' splits a row, so "SERVER NAME=dbname=sales" gives the name
        // "*BDE*SERVER NAME" and the value "dbname=sales".
        const qsizetype eq = row.indexOf(QLatin1Char('='));
        insert.paramByName(QStringLiteral("name")).setAsString(QStringLiteral("*BDE*") + row.left(eq));
        insert.paramByName(QStringLiteral("value")).setAsString(row.mid(eq + 1));
        insert.paramByName(QStringLiteral("n")).setAsInteger(order++);
        try {
            insert.execSql();
        } catch (const korva::DatabaseError& e) {
            throw korva::DatabaseError(
                QStringLiteral("não foi possível gravar os parâmetros da sessão: %1").arg(e.message()), e.sqlState());
        }
    }
}
