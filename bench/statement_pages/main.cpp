// Benchmark of the printed detailed statement ("Analítico") on the demo data,
// as ratios measured within one run:
//   first_page_ratio  from the run's start (the window's run: its checks, key
//                     lists and the report type's queries) to the preview's
//                     first page, against the run alone (goal: at most 1.5);
//   pdf_ratio         the run's queries and the whole statement written to a
//                     PDF through its layout, against the same pages drawn
//                     straight onto QPdfWriter plus every query the statement
//                     runs: Q_Relatorio, Q_DevolucoesPorData (the returns of
//                     every date), Q_Total (goal: at most 1.25).
// Usage: statement_pages [--items N] [--from DD/MM/YYYY --to DD/MM/YYYY] [--runs N] [--out DIR] [--keep]
//        statement_pages --cli [--items N] [--runs N]   (cli_run.h)
// The data is korva_bench_<items> of the private server (default 1,000,000
// items, made on first use); the period October 2026, cost warehouse 1, the
// national currency. Times are wall-clock (the server's work counts), the
// median of the runs (default 3), with the load average beside them. The
// last line is "first_page_ratio=R1 pdf_ratio=R2 pages=N".

#include "cli_run.h"
#include "statement_floor.h"
#include "straight_pages.h"

#include "../statement_queries/demo_database.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/query.h"
#include "data/session.h"
#include "report_engine/pdf_device.h"
#include "report_engine/viewer.h"
#include "reports/sales_result/layouts/header_lookups.h"
#include "reports/sales_result/output/run_layouts.h"
#include "reports/sales_result/output/statement_output.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/queries/returns_by_date.h"
#include "reports/sales_result/run/statement_run.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Options {
    long long items = 1000000;
    QDate from{2026, 10, 1};
    QDate to{2026, 10, 31};
    int runs = 3;
    QString out = QDir::tempPath();
    bool keep = false;
};

Options parse(const QStringList& args)
{
    Options o;
    auto date = [](const QString& s) { return QDate::fromString(s, QStringLiteral("dd/MM/yyyy")); };
    for (int i = 1; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        if (args[i] == QLatin1String("--items") && value)
            o.items = args[++i].toLongLong();
        else if (args[i] == QLatin1String("--from") && value)
            o.from = date(args[++i]);
        else if (args[i] == QLatin1String("--to") && value)
            o.to = date(args[++i]);
        else if (args[i] == QLatin1String("--runs") && value)
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--out") && value)
            o.out = args[++i];
        else if (args[i] == QLatin1String("--keep"))
            o.keep = true;
        else
            throw std::runtime_error("usage: statement_pages [--items N] [--from DD/MM/YYYY --to DD/MM/YYYY]"
                                     " [--runs N] [--out DIR] [--keep]");
    }
    if (o.items <= 0 || !o.from.isValid() || !o.to.isValid())
        throw std::runtime_error("statement_pages: items and period must be valid");
    return o;
}

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

QString loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return QString::fromStdString(one + " " + five + " " + fifteen);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct RunTimes {
    double runQueries = 0; // Q_Relatorio and Q_DevolucoesPorData, as the run opens them
    double allQueries = 0; // and the totals, straight
    double firstPage = 0;  // the run's start to page 1 in the viewer
    double lastPage = 0;   // to the last page
    double pdf = 0;        // the run's queries and the PDF through the layout
    double straight = 0;   // the same pages drawn straight
    int pages = 0;
};

// The window's run, queries and layouts on one database.
class Statement {
public:
    Statement(korva::Database& db, const Options& options) : db_(db), queries_(db)
    {
        request_.dataInicial = korva::DateEntry::of(options.from);
        request_.dataFinal = korva::DateEntry::of(options.to);
        request_.almoxarifado = 1;
        request_.filtrarMoeda = 1;
        header_.txtMatriz = QStringLiteral("<Todas>");
        header_.txtFiltrarMoeda = QStringLiteral("REAL");
    }

    korva::report::Report& layout() { return layouts_[korva::LayoutName::PPR_ResultadoVenda].report(); }

    // The window's run (checks, key lists, the report type's queries) and
    // what its printing end writes into the layouts.
    void run()
    {
        const korva::RunFeedback feedback{
            [](const korva::RunNotice& notice) { throw std::runtime_error(notice.text.toStdString()); }, {}};
        if (!korva::runStatement(queries_, request_, state_, feedback))
            throw std::runtime_error("the run found nothing to print");
        korva::readyToPrint(layouts_, print_, state_, header_);
        print_.currencyFacts = korva::lookUpCurrencyFacts(print_.filters);
    }

    // Every query the statement runs, once each, straight.
    double allQueriesMs() { return bench::allQueriesMs(db_, state_.filters); }

private:
    korva::Database& db_;
    korva::StatementQueries queries_;
    korva::StatementRequest request_;
    korva::RunState state_;
    korva::StatementPrint print_;
    korva::HeaderTexts header_;
    korva::RunLayouts layouts_{queries_, print_};
};

RunTimes measureRun(Statement& statement, const Options& options, int run)
{
    RunTimes t;
    QElapsedTimer clock;
    clock.start();
    statement.run();
    t.runQueries = msSince(clock);
    t.allQueries = statement.allQueriesMs();

    // The preview's viewer: pages show as they are made.
    korva::report::ReportViewer viewer;
    viewer.resize(1200, 800);
    viewer.show();
    QApplication::processEvents();
    clock.restart();
    statement.run();
    viewer.setReport(&statement.layout());
    viewer.generate();
    while (viewer.absolutePageNo() != 1 && (viewer.isGenerating() || viewer.pageCount() == 0))
        QApplication::processEvents();
    viewer.viewport()->repaint();
    t.firstPage = msSince(clock);
    while (viewer.isGenerating())
        QApplication::processEvents();
    t.lastPage = msSince(clock);
    t.pages = viewer.pageCount();

    const QString enginePath = QDir(options.out).filePath(QStringLiteral("statement_pages_engine.pdf"));
    const QString straightPath = QDir(options.out).filePath(QStringLiteral("statement_pages_straight.pdf"));
    clock.restart();
    statement.run();
    korva::report::exportPdf(statement.layout(), enginePath);
    t.pdf = msSince(clock);
    clock.restart();
    bench::drawStraight(*viewer.document(), straightPath);
    t.straight = msSince(clock);
    viewer.setReport(nullptr);
    if (!options.keep) {
        QFile::remove(enginePath);
        QFile::remove(straightPath);
    }
    std::printf("run %d (load %s): queries: run %.0f ms, all %.0f ms; viewer: page 1 %.0f ms, page %d %.0f ms;"
                " PDF %.0f ms, straight %.0f ms\n",
                run, qPrintable(loadAverage()), t.runQueries, t.allQueries, t.firstPage, t.pages, t.lastPage, t.pdf,
                t.straight);
    std::fflush(stdout);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    // Our figures are read by scripts: printf in the "C" numbers whatever LANG (Qt set LC_NUMERIC from it).
    std::setlocale(LC_NUMERIC, "C");
    if (app.arguments().contains(QStringLiteral("--cli")))
        return bench::cliMain(app.arguments());
    try {
        const Options options = parse(app.arguments());
        const korva::Connection conn = korva::Connection::open(demoDatabase(options.items));
        korva::Database db(QStringLiteral("Data_Base"));
        db.attach(conn.get());
        korva::prepareSession(db, {std::nullopt, 1});
        Statement statement(db, options);
        std::printf("statement_pages: %lld items, %s to %s, load %s\n", options.items,
                    qPrintable(options.from.toString(QStringLiteral("dd/MM/yyyy"))),
                    qPrintable(options.to.toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(loadAverage()));
        std::vector<RunTimes> runs;
        for (int r = 1; r <= options.runs; ++r)
            runs.push_back(measureRun(statement, options, r));
        auto med = [&](double RunTimes::*field) {
            std::vector<double> v;
            for (const RunTimes& t : runs)
                v.push_back(t.*field);
            return median(v);
        };
        const double runQueries = med(&RunTimes::runQueries);
        const double allQueries = med(&RunTimes::allQueries);
        const double firstPage = med(&RunTimes::firstPage);
        const double lastPage = med(&RunTimes::lastPage);
        const double pdf = med(&RunTimes::pdf);
        const double straight = med(&RunTimes::straight);
        std::printf("medians: run queries %.0f ms, all queries %.0f ms, first page %.0f ms (x%.2f of the run's"
                    " queries, x%.2f of all), last page %.0f ms, PDF %.0f ms, straight drawing %.0f ms"
                    " + all queries = %.0f ms; load %s\n",
                    runQueries, allQueries, firstPage, firstPage / runQueries, firstPage / allQueries, lastPage, pdf,
                    straight, straight + allQueries, qPrintable(loadAverage()));
        std::printf("first_page_ratio=%.2f pdf_ratio=%.2f pages=%d\n", firstPage / runQueries,
                    pdf / (straight + allQueries), runs.back().pages);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "statement_pages: %s\n", e.what());
        return 1;
    }
}
