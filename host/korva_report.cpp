// korva_report: the sales result statement of one report type as a PDF, a
// spreadsheet or page pictures, without a window or a display: the window's
// run (its checks, messages, key lists and queries), its layouts and its
// fallback to the returns-only layout. Meant for scripts and cron.

#include "data/database.h"
#include "data/database_error.h"
#include "data/helpers.h"
#include "data/query_log.h"
#include "data/session.h"
#include "host/korva_report_options.h"
#include "host/progress_line.h"
#include "host/run_log.h"
#include "host/side_queries.h"
#include "host/stop_signals.h"
#include "host/tool_connection.h"
#include "numbers/home_locale.h"
#include "report_engine/image_device.h"
#include "report_engine/output_file.h"
#include "report_engine/pdf_device.h"
#include "reports/sales_result/layouts/header_lookups.h"
#include "reports/sales_result/output/statement_output.h"
#include "reports/sales_result/run/filter_records.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <optional>

namespace {

// The reconciliation's item sums, read with the run's filters only.
const QStringList kItemSums{QStringLiteral("Q_ConciliacaoVendas"), QStringLiteral("Q_ConciliacaoDevolucoes")};

// A message on one line of standard error.
int fail(ProgressLine& progress, const QString& message, int code = 1)
{
    progress.clear();
    if (RunLog* log = progress.log())
        log->line(message);
    std::fprintf(stderr, "korva_report: %s\n", message.simplified().toLocal8Bit().constData());
    return code;
}

// What the window's labels would show for these filters.
korva::HeaderTexts headerTexts(const StatementOptions& o, const korva::StatementRequest& r)
{
    // statementRequest has already turned a --matriz code into a registration number or thrown;
    // the code is looked up again here for the name. Without a code, a typed registration number
    // stands in for the name.
    korva::HeaderTexts h;
    h.matriz = o.matriz.value_or(0);
    h.matrizText = QString::number(h.matriz, 'f', 0);
    h.txtMatriz = QStringLiteral("<Todos>");
    if (h.matriz != 0) {
        if (const auto matriz = korva::findHeadOffice(h.matriz))
            h.txtMatriz = matriz->nome;
    } else if (!r.cnpjMatriz.isEmpty()) {
        h.txtMatriz = r.cnpjMatriz;
    }
    // r.moeda is 0 when filtering by a currency and 1 when converting, so just one of the two
    // labels is filled.
    if (r.moeda == 0)
        h.txtFiltrarMoeda = korva::currencyDescription(r.filtrarMoeda).value_or(QString());
    else
        h.txtConverterPara = korva::currencyDescription(r.converterPara).value_or(QString());
    return h;
}

void write(korva::StatementLayout& layout, const ReportToolOptions& o, ProgressLine& progress)
{
    const auto pages = [&progress](int page) {
        progress.count(page, QStringLiteral("páginas"));
        checkStop();
    };
    korva::report::Report& pagesOf = o.reconciliationOnly ? layout.reconciliationOnly() : layout.report();
    switch (o.output) {
    case ReportToolOptions::Output::Pdf:
        progress.step(QStringLiteral("Gerando PDF..."));
        korva::report::exportPdf(pagesOf, o.path, pages);
        break;
    case ReportToolOptions::Output::Png:
        progress.step(QStringLiteral("Gerando páginas..."));
        korva::report::exportPngs(pagesOf, o.path, pages);
        break;
    case ReportToolOptions::Output::Xlsx:
        progress.step(QStringLiteral("Gerando planilha..."));
        korva::saveStatementSheet(layout, o.path, [&progress](std::size_t done) {
            progress.count(int(done), QStringLiteral("linhas"));
            checkStop();
        });
        break;
    case ReportToolOptions::Output::None: break;
    }
}

// The pages are laid out from the sales query's rows as they arrive, holding
// only the open groups' rows. Not "Somente Resumo": its reconciliation sums
// every line of its short result. KORVA_REPORT_STREAM=0 reads it whole first.
void streamSalesRows(korva::StatementQueries& queries, int tipoRelatorio)
{
    if (tipoRelatorio == int(korva::ReportType::SomenteResumo) || qEnvironmentVariable("KORVA_REPORT_STREAM") == u"0")
        return;
    queries.byName(korva::reportType(tipoRelatorio).sales.query).setStreaming(true);
}

// An output that cannot be written is refused before the statement runs.
void checkOutput(const ReportToolOptions& o)
{
    if (o.output == ReportToolOptions::Output::Png)
        korva::report::checkPngFolder(o.path);
    else if (o.output != ReportToolOptions::Output::None)
        korva::report::OutputFile::checkTarget(o.path);
}

int run(const ReportToolOptions& o, ProgressLine& progress, RunLog& log)
{
    checkOutput(o);
    progress.step(QStringLiteral("Conectando..."));
    const ToolConnection conn = connectTool(o.filters.conninfo);
    log.connected(conn.connection.get());
    korva::Database db(QStringLiteral("Data_Base"));
    db.attach(conn.connection.get());
    StoppableWait wait([&progress] { progress.tick(); });
    const korva::ScopedResultWaiter waiting(wait);
    korva::prepareSession(db, {conn.rolePassword, o.filters.empresaAtual});

    korva::StatementRequest request = statementRequest(o.filters);
    request.tipoRelatorio = o.tipoRelatorio;
    request.comparacao = o.comparacao;
    request.compararInicial = o.compararInicial;
    request.compararFinal = o.compararFinal;
    // Side connections read the key lists bound as arrays; so does the main one then.
    const bool side = sideConnectionsWanted();
    korva::StatementQueries queries(db, side ? korva::KeyListSource::BoundArrays : korva::keyListSourceFor(db));
    korva::RunState state;
    bool refused = false;
    const korva::RunFeedback feedback{
        [&](const korva::RunNotice& notice) {
            if (notice.stopsRun) {
                refused = true;
                fail(progress, notice.text);
            } else {
                fail(progress, QStringLiteral("aviso: ") + notice.text);
            }
        },
        [&progress](const QString& step) {
            checkStop();
            progress.step(step);
        },
    };
    if (!korva::prepareRun(queries, request, state, feedback) || refused)
        return 1;
    // Looked up before the sales query starts: its connection then reads its
    // rows until the last page.
    const korva::HeaderTexts header = headerTexts(o.filters, request);
    const std::optional<QByteArray> logo = korva::LogotipoEmpresa();
    const korva::CurrencyFacts currency = korva::lookUpCurrencyFacts(state.filters);
    // The companions, the item sums and the periods' lines need nothing of
    // the sales query's rows: they run beside it. The companions start with
    // it (the first pages read them); the rest, which only the last pages
    // read, once the server answers it, so that they do not take its
    // workers while it runs and run while its rows are laid out. Q_Total
    // waits for its totals.
    SideQueries beside;
    if (side) {
        QStringList companions;
        for (const korva::QueryStep& companion : korva::reportType(request.tipoRelatorio).with)
            companions << companion.query;
        beside.start(o.filters.conninfo, o.filters.empresaAtual, companions, state.filters);
        beside.prepareLater(o.filters.conninfo, o.filters.empresaAtual,
                            kItemSums + QStringList{QStringLiteral("Q_Comparativo")}, state.filters);
        if (state.comparacao) {
            korva::ReportFilters other = state.filters;
            other.dataInicial = state.comparacao->inicial;
            other.dataFinal = state.comparacao->final;
            beside.prepareLater(o.filters.conninfo, o.filters.empresaAtual, {QStringLiteral("Q_ComparativoAnterior")},
                                other);
        }
        queries.byName(korva::reportType(request.tipoRelatorio).sales.query).setOnFirstResult([&beside] {
            beside.startLater();
        });
    }
    streamSalesRows(queries, request.tipoRelatorio);
    const bool found = korva::openReportQueries(queries, request.tipoRelatorio, state, feedback, beside.names());
    // Their errors count only where the run would have opened them.
    beside.finish(found && !state.job->returnsOnly, korva::queryLog());
    beside.startLater(); // when the sales query was not opened
    if (!found || refused)
        return 1;

    korva::StatementPrint print;
    print.itemSumsOpen = side;
    print.comparisonOpen = side;
    print.currencyFacts = currency;
    korva::RunLayouts layouts(
        queries, print, [&logo] { return logo; }, [&beside](const QString& name) { return beside.find(name); });
    write(*readyToPrint(layouts, print, state, header), o, progress);
    beside.finishLater();
    progress.clear();
    log.fileWritten(o.path);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown: the pages are drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (no runtime folder under cron, say) are no message of the run's.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "korva_report: %s\n", text.toLocal8Bit().constData());
    });
    QGuiApplication app(argc, argv);
    korva::useHomeLocaleWithoutRegionalSetting();
    ReportToolOptions options;
    ProgressLine silent(false);
    if (QString error; !parseReportToolOptions(app.arguments(), options, error))
        return fail(silent, error, 2);
    if (options.help || options.version) {
        const QString text =
            options.help ? reportToolUsage() : versionText(QStringLiteral("korva_report")) + QLatin1Char('\n');
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    const StopSignals stops;
    std::optional<RunLog> log; // outlives the progress line that writes to it
    ProgressLine progress(!options.quiet && !options.log.verbose && ::isatty(STDERR_FILENO));
    try {
        log.emplace(QStringLiteral("korva_report"), options.log);
        progress.setLog(&*log);
        const korva::ScopedQueryLog queries([&log](const korva::QueryDone& done) { log->query(done); });
        return run(options, progress, *log);
    } catch (const std::exception& e) {
        if (const int signal = stopSignal())
            return fail(progress, QStringLiteral("interrompido; nenhum arquivo gravado"), 128 + signal);
        if (const auto* database = dynamic_cast<const korva::DatabaseError*>(&e);
            database && !database->sqlState().isEmpty())
            return fail(progress, QStringLiteral("%1 (SQLSTATE %2)").arg(database->message(), database->sqlState()));
        return fail(progress, QString::fromUtf8(e.what()));
    }
}
