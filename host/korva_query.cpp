// korva_query: runs one report query of the sales result statement for the
// filters given as options, through the report window's own run (its checks,
// messages and key lists), and writes its rows as CSV on standard output. It
// is how the statement's figures are checked outside the program; with
// --sql it prints the statement assembled from the SQL files instead.

#include "data/database.h"
#include "data/helpers.h"
#include "data/query.h"
#include "data/query_log.h"
#include "data/session.h"
#include "host/korva_query_csv.h"
#include "host/korva_query_options.h"
#include "host/run_log.h"
#include "host/tool_connection.h"
#include "numbers/home_locale.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/run/statement_run.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

// The run's log, once open: refusals and failures go there too.
RunLog* runLog = nullptr;

int fail(const QString& message)
{
    if (runLog)
        runLog->line(message);
    std::fprintf(stderr, "korva_query: %s\n", message.simplified().toLocal8Bit().constData());
    return 1;
}

// Opens the query for the options; false when the run was refused (its
// message already told).
bool openQuery(korva::Database& db, korva::Query& query, const QueryToolOptions& o)
{
    const korva::KeyListSource keyLists = korva::keyListSourceFor(db);
    query.setSql(korva::sqlOf(o.query, keyLists));
    if (o.query == QLatin1String("Q_Empresa")) {
        query.paramByName(QStringLiteral("codigo_empresa")).setAsString(o.codigoEmpresa);
        query.open();
        return true;
    }
    if (o.query == QLatin1String("Q_TabelaPreco")) {
        query.paramByName(QStringLiteral("Numero_Tabela")).setAsString(o.numeroTabela);
        query.open();
        return true;
    }
    if (o.query == QLatin1String("Q_PermissaoUsuario")) {
        query.open();
        return true;
    }

    // The window's run up to its key lists: the same checks, messages and lists.
    korva::StatementQueries queries(db, keyLists);
    korva::RunState state;
    const korva::RunFeedback feedback{[](const korva::RunNotice& notice) {
                                          if (notice.stopsRun)
                                              fail(notice.text);
                                          else
                                              std::fprintf(stderr, "korva_query: aviso: %s\n",
                                                           notice.text.toLocal8Bit().constData());
                                      },
                                      {}};
    if (!korva::prepareRun(queries, statementRequest(o.filters), state, feedback))
        return false;

    if (o.query == QLatin1String("Q_Total")) {
        // As the detailed layout's summary: the sales totals of Q_Relatorio's
        // last row (NULL when it has none).
        korva::Query& qRelatorio = queries.byName(QStringLiteral("Q_Relatorio"));
        korva::AbrirConsulta(qRelatorio, state.filters);
        qRelatorio.last();
        korva::openTotals(query, state.filters, qRelatorio);
    } else {
        korva::AbrirConsulta(query, state.filters);
    }
    return true;
}

int run(const QueryToolOptions& o, RunLog& log)
{
    log.line(QStringLiteral("conectando"));
    const ToolConnection conn = connectTool(o.filters.conninfo);
    log.connected(conn.connection.get());
    korva::Database db(QStringLiteral("Data_Base"));
    db.attach(conn.connection.get());
    korva::prepareSession(db, {conn.rolePassword, o.filters.empresaAtual});
    korva::Query query(db);
    query.setName(o.query);
    if (!openQuery(db, query, o))
        return 1;
    if (!writeCsv(query, stdout))
        return fail(QStringLiteral("não foi possível escrever a saída"));
    log.line(QStringLiteral("gravado: saída padrão, %1 linhas").arg(query.recordCount()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    korva::useHomeLocaleWithoutRegionalSetting();
    QueryToolOptions options;
    if (QString error; !parseQueryToolOptions(app.arguments(), options, error)) {
        fail(error);
        return 2;
    }
    if (options.help || options.version) {
        const QString text =
            options.help ? queryToolUsage() : versionText(QStringLiteral("korva_query")) + QLatin1Char('\n');
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.printSql) {
        const QByteArray sql = korva::sqlOf(options.query).join(QLatin1Char('\n')).toUtf8() + '\n';
        return std::fputs(sql.constData(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
    }
    std::optional<RunLog> log;
    try {
        log.emplace(QStringLiteral("korva_query"), options.log);
        runLog = &*log;
        const korva::ScopedQueryLog queries([&log](const korva::QueryDone& done) { log->query(done); });
        return run(options, *log);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
