/*
 * Hands out the connection string of a demo database holding the requested number of invoice
 * items, generating it when the count does not match. The server is started first, since both the
 * address and the count depend on it. The count is the only test of reuse, and it is repeated
 * after generating.
 */
#include "demo_database.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/query.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral(KORVA_SOURCE_DIR);

// Returns what the program printed, trimmed so that a final newline does not end up in the
// connection string. Errors go straight to our stderr and stay out of the result.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = {})
{
    QProcess p;
    // An empty environment means the child inherits ours.
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 %2 failed").arg(program, arguments.join(' ')).toStdString());
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Invoice items in the database, or -1 when it cannot be read.
long long itemCount(const QString& conninfo)
{
    try {
        const korva::Connection conn = korva::Connection::open(conninfo);
        korva::Database db(QStringLiteral("contagem"));
        db.attach(conn.get());
        korva::Query q(db);
        q.setSql(QStringLiteral("SELECT count(*) FROM korva_ven.v_relacao_faturamento"));
        q.open();
        return q.field(0).asInteger();
    } catch (const std::exception&) {
        // A missing database lands here; -1 differs from any real count, so the caller goes on to
        // make it.
        return -1;
    }
}

} // namespace

QString demoDatabase(long long items)
{
    const QString name = QStringLiteral("korva_bench_%1").arg(items);
    const QString pg = kSource + QStringLiteral("/scripts/pg");
    run(pg, {QStringLiteral("start")});
    const QString conninfo = run(pg, {QStringLiteral("url"), name});
    if (itemCount(conninfo) == items)
        return conninfo;
    std::fprintf(stderr, "making %s (%lld invoice items)...\n", name.toLocal8Bit().constData(), items);
    run(pg, {QStringLiteral("createdb"), name});
    // Starts from a copy of our environment because the one given to the child replaces it whole.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVA_GEN_END"), QStringLiteral("2026-10-31"));
    run(kSource + QStringLiteral("/hostdb/generate"), {conninfo, QString::number(items), QStringLiteral("1")}, env);
    if (itemCount(conninfo) != items)
        throw std::runtime_error(QStringLiteral("%1 does not hold %2 items").arg(name).arg(items).toStdString());
    return conninfo;
}
