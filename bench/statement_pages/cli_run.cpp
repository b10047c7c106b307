/*
 * Times the report program as a child process against the same statement's queries run inside this
 * process, and prints the ratio of the medians. One in-process run comes first, because it fills
 * the filters that the bare queries are bound with. Each round then starts the program, reads its
 * peak memory from a temporary file and times the queries on the open connection. The pages are
 * counted once, from the last PDF written. A failure on the way is thrown and ends in cliMain as a
 * message and exit code 1.
 */
#include "cli_run.h"

#include "statement_floor.h"

#include "../statement_queries/demo_database.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/session.h"
#include "reports/sales_result/run/statement_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Day first, as the program's arguments take them. They must name the same days as the QDate
// values in cliMain, or the two sides would measure different rows.
const QString kFrom = QStringLiteral("01/10/2026");
const QString kTo = QStringLiteral("31/10/2026");

// Sorts its own copy, so the caller's list stays in run order. The list must not be empty; with
// four values it takes index 2, the upper of the middle two.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The first three fields of the file, the averages over 1, 5 and 15 minutes; empty where it cannot
// be opened.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QString();
}

struct ProcessRun {
    double ms = 0;
    double maxRssMb = 0; // the program's own peak resident memory
};

// The whole process, from its start to its exit; every company, as the
// queries alone are bound. Its peak memory is what /usr/bin/time reads from
// wait4's rusage: a child of this process would count the pages it shares
// with this one until its exec.
ProcessRun reportRun(const QString& conninfo, const QString& pdf)
{
    QTemporaryFile rss;
    // The file gets its name only when opened, and /usr/bin/time needs that name for -o.
    if (!rss.open())
        throw std::runtime_error("no temporary file for the memory figure");
    QProcess p;
    // The program's output goes straight to ours, which is why the memory figure travels through a
    // file.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("/usr/bin/time"),
            {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), rss.fileName(),
             QStringLiteral(KORVA_REPORT_PROGRAM), QStringLiteral("analitico"), QStringLiteral("--from"), kFrom,
             QStringLiteral("--to"), kTo, QStringLiteral("--almoxarifado"), QStringLiteral("1"), QStringLiteral("--db"),
             conninfo, QStringLiteral("--empresas"), QString(), QStringLiteral("--pdf"), pdf,
             QStringLiteral("--quiet")});
    // No time limit, since a large statement may outlast the default 30 seconds. /usr/bin/time
    // passes on the exit code of the program it ran, so a failed report stops here too.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("korva_report failed");
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    bool ok = false;
    // %M is in kilobytes: 153600 becomes 150 MB.
    const double kb = QString::fromLatin1(rss.readAll()).trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("/usr/bin/time gave no memory figure");
    return {ms, kb / 1024.0};
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    // 0 stands for an unknown count, as when pdfinfo is not installed; the benchmark still prints
    // its ratio.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

int cliMain(const QStringList& arguments)
{
    try {
        long long items = 1000000;
        int runs = 3;
        // Index 0 is the program's name. An option without its value falls through to the usage
        // error, and --cli is let through because main hands over the whole list.
        for (int i = 1; i < arguments.size(); ++i) {
            if (arguments[i] == QLatin1String("--items") && i + 1 < arguments.size())
                items = arguments[++i].toLongLong();
            else if (arguments[i] == QLatin1String("--runs") && i + 1 < arguments.size())
                runs = std::max(1, arguments[++i].toInt());
            else if (arguments[i] != QLatin1String("--cli"))
                throw std::runtime_error("usage: statement_pages --cli [--items N] [--runs N]");
        }
        const QString conninfo = demoDatabase(items);
        const korva::Connection conn = korva::Connection::open(conninfo);
        korva::Database db(QStringLiteral("Data_Base"));
        db.attach(conn.get());
        korva::prepareSession(db, {std::nullopt, 1});
        // The window's run once, for the filters the queries are bound with.
        korva::StatementQueries queries(db);
        korva::StatementRequest request;
        request.dataInicial = korva::DateEntry::of(QDate(2026, 10, 1));
        request.dataFinal = korva::DateEntry::of(QDate(2026, 10, 31));
        request.almoxarifado = 1;
        request.filtrarMoeda = 1;
        korva::RunState state;
        // Only state.filters is used afterwards; this run is outside both timings.
        if (!korva::runStatement(queries, request, state, {}))
            throw std::runtime_error("the run found nothing to print");

        const QString pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("statement_pages_cli.pdf"));
        std::printf("statement_pages --cli: %lld items, %s to %s, load %s\n", items, qPrintable(kFrom), qPrintable(kTo),
                    qPrintable(loadAverage()));
        std::vector<double> cli, floor, rss;
        for (int r = 1; r <= runs; ++r) {
            // The two sides alternate, so a change in the machine's load falls on both.
            const ProcessRun report = reportRun(conninfo, pdf);
            cli.push_back(report.ms);
            rss.push_back(report.maxRssMb);
            floor.push_back(allQueriesMs(db, state.filters));
            std::printf("run %d (load %s): korva_report %.0f ms (max RSS %.1f MB), queries alone %.0f ms\n", r,
                        qPrintable(loadAverage()), cli.back(), rss.back(), floor.back());
            std::fflush(stdout);
        }
        const int pages = pdfPages(pdf);
        QFile::remove(pdf);
        std::printf("medians: korva_report analitico --pdf %.0f ms, the statement's queries %.0f ms\n", median(cli),
                    median(floor));
        // With medians of 2500 ms and 2000 ms the ratio is 1.25. Memory is the worst run instead:
        // 120, 140 and 130 MB give 140.
        std::printf("cli_ratio=%.2f max_rss_mb=%.1f pages=%d\n", median(cli) / median(floor),
                    *std::max_element(rss.begin(), rss.end()), pages);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "statement_pages: %s\n", e.what());
        return 1;
    }
}

} // namespace bench
