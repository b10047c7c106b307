/*
 * Runs a session's setup statements through a Query on the caller's Database. The first one that
 * throws ends the sequence, so the later ones are not sent.
 */
#include "data/session.h"

#include "data/query.h"

namespace korva {

namespace {

void setCompany(Query& q, double company)
{
    q.setSql(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(company);
    q.execSql();
}

} // namespace

void prepareSession(Database& db, const SessionSettings& settings)
{
    Query q(db);
    // An empty password still makes the call, with setAsString binding it as NULL; only nullopt
    // skips it.
    if (settings.rolePassword) {
        q.setSql(QStringLiteral("CALL korva.habilitar_papel_korva_user(:senha)"));
        q.paramByName(QStringLiteral("senha")).setAsString(*settings.rolePassword);
        q.execSql();
    }
    q.setSql(QStringLiteral("CALL korva.set_nls_parameters()"));
    q.execSql();
    // The same Query serves all the calls, since setSql replaces its statement.
    setCompany(q, settings.company);
}

void setCurrentCompany(Database& db, double company)
{
    Query q(db);
    setCompany(q, company);
}

bool serverInRecovery(Database& db)
{
    Query q(db);
    q.setSql(QStringLiteral("SELECT pg_is_in_recovery() AS em_recuperacao"));
    q.open();
    return q.fieldByName(QStringLiteral("em_recuperacao")).value().toBool();
}

} // namespace korva
