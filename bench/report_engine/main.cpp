// Benchmark of the report engine on a statement shaped like the detailed
// sales statement (about 45 lines of 22 cells a page), as ratios measured in
// one run:
//   pdf_ratio    speed of writing the PDF through the engine against the same
//                text drawn straight onto QPdfWriter (goal: at least 5);
//   linearity    time per page at the largest size against the smallest
//                (goal: at most 1.2); memory per page kept for the preview
//                is reported the same way;
//   first_page_ms  time until the viewer shows page 1 of the largest report,
//                while later pages are still being made (goal: under 1000).
// Usage: report_engine [--pages 100,10000] [--out DIR] [--keep] [--first-page-only]
// The last line is "pdf_ratio=R1 linearity=R2 first_page_ms=T" for the
// largest size run.
#include "straight_pdf.h"
#include "synthetic_statement.h"

#include "report_engine/generation.h"
#include "report_engine/pdf_device.h"
#include "report_engine/report.h"
#include "report_engine/viewer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <clocale>
#include <ctime>
#include <malloc.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<int> pages{100, 10000};
    QString out = QDir::tempPath();
    bool keep = false;
    bool firstPageOnly = false; // for profiling the way to the first page
};

struct SizeResult {
    int pages = 0;
    double engineMs = 0;
    double straightMs = 0;
    double bytesPerPage = 0;
    double firstPageMs = 0;
    int pagesAtFirstPage = 0;
};

Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--pages" && i + 1 < args.size()) {
            o.pages.clear();
            for (const QString& n : args[++i].split(','))
                if (n.toInt() > 0)
                    o.pages.push_back(n.toInt());
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            o.out = args[++i];
        } else if (args[i] == "--keep") {
            o.keep = true;
        } else if (args[i] == "--first-page-only") {
            o.firstPageOnly = true;
        }
    }
    std::sort(o.pages.begin(), o.pages.end());
    return o;
}

// Processor time of this process: the machine is shared, and wall time
// would count the other processes' turns.
class CpuClock {
public:
    CpuClock() { start_ = now(); }
    double elapsedMs() const { return (now() - start_) / 1e6; }

private:
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    }
    double start_;
};

long long heapInUseKb() { return (long long)(mallinfo2().uordblks / 1024); }

long long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
    }
    return 0;
}

// Detail lines a page holds on average, from a short run.
double linesPerPage()
{
    const long long rows = 20000;
    bench::SyntheticRows source(rows);
    korva::report::Report report;
    bench::buildStatement(report, source);
    report.setPasses(1);
    korva::report::Generation generation(report, korva::report::Generation::Keep::Nothing);
    generation.runToEnd();
    return double(rows) / generation.pageCount();
}

double engineMs(long long rows, const QString& path, int& pages)
{
    bench::SyntheticRows source(rows);
    korva::report::Report report;
    bench::buildStatement(report, source);
    const CpuClock clock;
    korva::report::exportPdf(report, path, [&](int page) { pages = page; });
    return clock.elapsedMs();
}

double straightMs(long long rows, const QString& path)
{
    const CpuClock clock;
    bench::drawStraightPdf(rows, path);
    return clock.elapsedMs();
}

// Pages kept as display lists for the preview: bytes per page.
double previewBytesPerPage(long long rows)
{
    bench::SyntheticRows source(rows);
    korva::report::Report report;
    bench::buildStatement(report, source);
    const long long before = residentKb();
    const long long heapBefore = heapInUseKb();
    const CpuClock clock;
    korva::report::Generation generation(report);
    generation.runToEnd();
    const double ms = clock.elapsedMs();
    const long long after = residentKb();
    const long long heapAfter = heapInUseKb();
    const int pages = generation.document()->pageCount();
    std::printf("  preview: %d pages generated and kept in %.0f ms (%.3f ms/page), display lists %.1f MB, "
                "heap in use +%.1f MB, resident +%.1f MB\n",
                pages, ms, ms / pages, generation.document()->memoryUsage() / 1048576.0,
                (heapAfter - heapBefore) / 1024.0, (after - before) / 1024.0);
    return double(generation.document()->memoryUsage()) / pages;
}

double firstPageMs(long long rows, int& pagesMade)
{
    bench::SyntheticRows source(rows);
    korva::report::Report report;
    bench::buildStatement(report, source);
    korva::report::ReportViewer viewer;
    viewer.resize(1200, 800);
    viewer.show();
    QApplication::processEvents();
    viewer.setReport(&report);
    QElapsedTimer clock;
    clock.start();
    viewer.generate();
    while (viewer.absolutePageNo() != 1 && (viewer.isGenerating() || viewer.pageCount() == 0))
        QApplication::processEvents();
    viewer.viewport()->repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    pagesMade = viewer.pageCount();
    if (!viewer.isGenerating())
        std::printf("  (generation had already finished when page 1 showed)\n");
    viewer.setReport(nullptr);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

SizeResult measure(int pages, double perPage, const Options& options)
{
    SizeResult r;
    const long long rows = std::max(1LL, (long long)(pages * perPage));
    const QString enginePath = QDir(options.out).filePath(QStringLiteral("bench_engine_%1.pdf").arg(pages));
    const QString straightPath = QDir(options.out).filePath(QStringLiteral("bench_straight_%1.pdf").arg(pages));
    if (options.firstPageOnly) {
        r.firstPageMs = firstPageMs(rows, r.pagesAtFirstPage);
        std::printf("%d pages: page 1 shown after %.0f ms\n", pages, r.firstPageMs);
        return r;
    }
    // Short runs are repeated and their median taken, a typical run as a long
    // run is (the fastest of several would flatter the small size).
    const int runs = pages < 1000 ? 5 : 1;
    std::vector<double> engine;
    std::vector<double> straight;
    for (int i = 0; i < runs; ++i) {
        straight.push_back(straightMs(rows, straightPath));
        engine.push_back(engineMs(rows, enginePath, r.pages));
    }
    r.engineMs = median(engine);
    r.straightMs = median(straight);
    std::printf("%d pages (%lld rows): engine PDF %.0f ms (%.3f ms/page), straight PDF %.0f ms (%.3f ms/page), "
                "ratio %.3f\n",
                r.pages, rows, r.engineMs, r.engineMs / r.pages, r.straightMs, r.straightMs / r.pages,
                r.straightMs / r.engineMs);
    r.bytesPerPage = previewBytesPerPage(rows);
    std::printf("  display lists: %.0f bytes/page\n", r.bytesPerPage);
    r.firstPageMs = firstPageMs(rows, r.pagesAtFirstPage);
    std::printf("  viewer: page 1 shown after %.0f ms, %d pages made by then\n", r.firstPageMs, r.pagesAtFirstPage);
    if (!options.keep) {
        QFile::remove(enginePath);
        QFile::remove(straightPath);
    }
    std::fflush(stdout);
    return r;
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
    const Options options = parse(app.arguments());
    if (options.pages.empty()) {
        std::fprintf(stderr, "usage: report_engine [--pages 100,10000] [--out DIR] [--keep]\n");
        return 2;
    }
    const double perPage = linesPerPage();
    std::printf("synthetic statement: %.1f detail lines of 22 cells a page, two passes\n", perPage);
    std::vector<SizeResult> results;
    for (int pages : options.pages)
        results.push_back(measure(pages, perPage, options));

    const SizeResult& small = results.front();
    const SizeResult& large = results.back();
    const double linearity = (large.engineMs / large.pages) / (small.engineMs / small.pages);
    const double memory = large.bytesPerPage / small.bytesPerPage;
    std::printf("memory per page, %d against %d pages: %.3f\n", large.pages, small.pages, memory);
    std::printf("time per page of the straight floor itself, %d against %d pages: %.3f\n", large.pages, small.pages,
                (large.straightMs / large.pages) / (small.straightMs / small.pages));
    std::printf("pdf_ratio=%.3f linearity=%.3f first_page_ms=%.0f\n", large.straightMs / large.engineMs, linearity,
                large.firstPageMs);
    return 0;
}
