// Benchmark of the statement's report queries on the demo data, as ratios
// against floors measured in the same run (floors.h):
//   each report type: time to open the queries of its run, and those its
//                   layout opens while printing, against the count floor;
//   ratio_analitico, ratio_sintetico, ratio_cliente: Q_Relatorio,
//                   Q_RelatorioSintetico, Q_RelatorioSinteticoCliente against
//                   their own floor, grain + read-back (goal: at most 2);
//   ratio_sintetico_cost: Q_RelatorioSintetico against grain + read-back +
//                   the cost scan, the cost function called once per item of
//                   the period, which the statement must do whatever its
//                   shape (goal: at most 1.5);
//   returns_month:  the detailed layout's returns of the month, one
//                   Q_DevolucoesPorData read date by date as its run opens
//                   it, against Q_Devolucoes reopened for each of the 31
//                   dates (goal: at most 0.25);
//   linearity:      the three statements' time per item of the period at the
//                   largest size against the smallest (goal: at most 1.2);
//                   linearity_analitico, linearity_sintetico,
//                   linearity_cliente the same for each statement alone;
//                   linearity_worst the largest of every timed query's own
//                   (each report type's run and layout queries, and the 31
//                   daily returns), all listed above the last line;
//   cost_function:  Q_Relatorio against itself without the cost function
//                   (goal: at most 1.5);
//   client_memory:  memory holding Q_Relatorio's rows against their text
//                   (goal: at most 2);
//   event_loop_wait: Q_Relatorio waited for with the event loop running, as
//                   the report window waits behind its progress window,
//                   against the blocking wait.
// Usage: statement_queries [--sizes 250000,1000000] [--repeat N]
// Each size is a database korva_bench_<size> of the private server, made on
// first use. The period is October 2026, the last month of the demo data;
// cost warehouse 1, the national currency, no lists. Times are the median of
// N runs (default 3), the floors taken in the same runs; the load average of
// the machine is printed beside them, and each statement's time per item of
// the period. The last line is "ratio_analitico=R1 ratio_sintetico=R2
// ratio_sintetico_cost=R3 ratio_cliente=R4 returns_month=R5 linearity=R6
// linearity_analitico=R7 linearity_sintetico=R8 linearity_cliente=R9
// cost_function=R10 client_memory=R11 event_loop_wait=R12 linearity_worst=R13",
// the ratios of the largest size.

#include "demo_database.h"
#include "floors.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/query.h"
#include "data/result_wait.h"
#include "data/session.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/queries/returns_by_date.h"
#include "reports/sales_result/run/report_types.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct Options {
    std::vector<long long> sizes{250000, 1000000};
    int repeat = 3;
};

Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            o.sizes.clear();
            for (const QString& n : args[++i].split(QLatin1Char(',')))
                if (n.toLongLong() > 0)
                    o.sizes.push_back(n.toLongLong());
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            o.repeat = std::max(1, args[++i].toInt());
        } else {
            throw std::runtime_error("usage: statement_queries [--sizes 250000,1000000] [--repeat N]");
        }
    }
    if (o.sizes.empty())
        throw std::runtime_error("--sizes needs positive numbers of invoice items");
    std::sort(o.sizes.begin(), o.sizes.end());
    return o;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double millis(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The machine's load average (1, 5 and 15 minutes), as uptime shows it.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 2);
}

// The queries of one report type: those its run opens when the sales query
// has rows (the run's own table), and those its layout opens while printing
// (the detailed statement's totals, the summarised statements' returns
// reopened for their summary).
struct TypeQueries {
    QString name;
    QStringList run;
    QStringList layout;
};

// The returns of the month date by date without Q_DevolucoesPorData:
// Q_Devolucoes reopened for each date.
const char* const kDailyReturns = "Q_Devolucoes (por dia)";

std::vector<TypeQueries> typeQueries()
{
    std::vector<TypeQueries> types;
    for (const korva::ReportTypeEntry& t : korva::reportTypes()) {
        TypeQueries q{t.caption, {t.sales.query}, {}};
        for (const korva::QueryStep& with : t.with)
            q.run << with.query;
        switch (t.type) {
        case korva::ReportType::Analitico: q.layout = QStringList{QStringLiteral("Q_Total")}; break;
        case korva::ReportType::Sintetico: q.layout = QStringList{QStringLiteral("Q_DevolucaoSintetico")}; break;
        case korva::ReportType::SinteticoCliente:
            q.layout = QStringList{QStringLiteral("Q_DevolucaoSinteticoCliente")};
            break;
        case korva::ReportType::SomenteResumo: break;
        }
        types.push_back(q);
    }
    return types;
}

class Bench {
public:
    explicit Bench(korva::Database& db) : db_(db)
    {
        filters_.dataInicial = QDate(2026, 10, 1);
        filters_.dataFinal = QDate(2026, 10, 31);
        filters_.codigoAlmoxarifado = 1;
        filters_.filtrarMoeda = 1;
        count_.setSql(countFloorSql());
        costScan_.setSql(costScanSql());
        for (const QString& s : statementsWithFloor()) {
            grains_[s] = std::make_unique<korva::Query>(db_);
            grains_[s]->setSql(grainFloorSql(s));
        }
    }

    const korva::ReportFilters& filters() const { return filters_; }

    double countFloorMs()
    {
        return millis([this] { korva::AbrirConsulta(count_, filters_); });
    }

    double costScanMs()
    {
        return millis([this] { korva::AbrirConsulta(costScan_, filters_); });
    }

    std::size_t itemsInPeriod() const { return static_cast<std::size_t>(count_.field(0).asInteger()); }

    double grainFloorMs(const QString& statement)
    {
        korva::Query& q = *grains_.at(statement);
        return released(grainName(statement), q, millis([&] { korva::AbrirConsulta(q, filters_); }));
    }

    std::size_t grainGroups(const QString& statement) const { return rowCounts_.at(grainName(statement)); }

    // Rows of a query's last timed open.
    std::size_t rowCount(const QString& name) const { return rowCounts_.at(name); }

    // Stores each statement's rows once; the read-back is timed each run.
    double readBackMs(const QString& statement)
    {
        auto it = stored_.find(statement);
        if (it == stored_.end()) {
            const QString table = QStringLiteral("bench_linhas_%1").arg(stored_.size());
            it = stored_.emplace(statement, std::make_unique<StoredRows>(db_, statement, filters_, table)).first;
        }
        korva::Query& q = it->second->readBack();
        return released(statement + QStringLiteral(" read-back"), q, millis([&] { q.open(); }));
    }

    // Opens a query by name as the run or the layout does: the daily returns
    // reopen Q_Devolucoes for each date, Q_DevolucoesPorData is read date by
    // date, Q_Total takes Q_Relatorio's totals.
    double openMs(const QString& n)
    {
        if (n == QLatin1String(kDailyReturns)) {
            korva::Query& q = query(QStringLiteral("Q_Devolucoes"));
            return released(n, q, millis([&] {
                                for (QDate d = filters_.dataInicial; d <= filters_.dataFinal; d = d.addDays(1))
                                    korva::AbrirConsulta(q, filters_, d, d);
                            }));
        }
        if (n == QLatin1String("Q_DevolucoesPorData")) {
            korva::Query& q = query(n);
            return released(n, q, millis([&] {
                                korva::ReturnsByDate porData(q);
                                porData.open(filters_);
                            }));
        }
        korva::Query& q = query(n);
        if (n == QLatin1String("Q_Total")) {
            korva::Query& relatorio = query(QStringLiteral("Q_Relatorio"));
            relatorio.last();
            const double ms = released(n, q, millis([&] { korva::openTotals(q, filters_, relatorio); }));
            relatorio.close(); // its totals were all Q_Total needed
            return ms;
        }
        const double ms = millis([&] { korva::AbrirConsulta(q, filters_); });
        // Q_Relatorio's rows stay until Q_Total has read its totals; those of
        // its last open, with the event loop, until its memory is measured.
        if (n == QLatin1String("Q_Relatorio")) {
            rowCounts_[n] = q.recordCount();
            return ms;
        }
        return released(n, q, ms);
    }

    // Q_Relatorio waited for with the event loop running.
    double eventLoopMs()
    {
        korva::EventLoopWaiter waiter;
        const korva::ScopedResultWaiter waiting(waiter);
        return openMs(QStringLiteral("Q_Relatorio"));
    }

    double withoutCostMs()
    {
        korva::Query& q = query(QStringLiteral("Q_Relatorio sem custo"));
        return released(QStringLiteral("Q_Relatorio sem custo"), q, millis([&] { korva::AbrirConsulta(q, filters_); }));
    }

    korva::Query& query(const QString& name)
    {
        auto it = queries_.find(name);
        if (it == queries_.end()) {
            auto q = std::make_unique<korva::Query>(db_);
            if (name == QLatin1String("Q_Relatorio sem custo"))
                q->setSql(korva::sqlOf(QStringLiteral("Q_Relatorio"),
                                       {{QStringLiteral("custo_medio"), QStringLiteral("NULL::numeric")}}));
            else
                q->setSql(korva::sqlOf(name));
            it = queries_.emplace(name, std::move(q)).first;
        }
        return *it->second;
    }

private:
    static QString grainName(const QString& statement) { return statement + QStringLiteral(" grain"); }

    // Notes the rows of a timed open and frees them, so that what one query
    // held does not crowd the server's cache while the next one is timed
    // (at 10,000,000 items each statement and its read-back hold gigabytes).
    double released(const QString& name, korva::Query& q, double ms)
    {
        rowCounts_[name] = q.recordCount();
        q.close();
        return ms;
    }

    korva::Database& db_;
    korva::ReportFilters filters_;
    korva::Query count_{db_};
    korva::Query costScan_{db_};
    std::map<QString, std::unique_ptr<korva::Query>> grains_;
    std::map<QString, std::unique_ptr<StoredRows>> stored_;
    std::map<QString, std::unique_ptr<korva::Query>> queries_;
    std::map<QString, std::size_t> rowCounts_;
};

struct SizeResult {
    std::map<QString, double> statementRatio; // against grain + read-back
    std::map<QString, double> msPerItem;      // each statement's time per item of the period
    std::map<QString, double> queryMsPerItem; // every timed query's, the statements' included
    double sinteticoCost = 0;                 // Q_RelatorioSintetico against grain + read-back + cost scan
    double returnsMonth = 0;
    double statementsMsPerItem = 0;
    double costFunction = 0;
    double clientMemory = 0;
    double eventLoopWait = 0;
};

// Times of one size, run `repeat` times; each entry is a list of runs.
struct Runs {
    std::map<QString, std::vector<double>> ms;
    void add(const QString& name, double v) { ms[name].push_back(v); }
    double median(const QString& name) const
    {
        const auto it = ms.find(name);
        return it == ms.end() ? 0 : ::median(it->second);
    }
};

void runOnce(Bench& bench, const std::vector<TypeQueries>& types, Runs& runs)
{
    runs.add(QStringLiteral("count floor"), bench.countFloorMs());
    for (const TypeQueries& t : types)
        for (const QString& q : t.run + t.layout)
            runs.add(q, bench.openMs(q));
    runs.add(QLatin1String(kDailyReturns), bench.openMs(QLatin1String(kDailyReturns)));
    for (const QString& s : statementsWithFloor()) {
        runs.add(s + QStringLiteral(" grain"), bench.grainFloorMs(s));
        runs.add(s + QStringLiteral(" read-back"), bench.readBackMs(s));
    }
    runs.add(QStringLiteral("cost scan"), bench.costScanMs());
    runs.add(QStringLiteral("Q_Relatorio sem custo"), bench.withoutCostMs());
    runs.add(QStringLiteral("Q_Relatorio com o laco de eventos"), bench.eventLoopMs());
    runs.add(QStringLiteral("count floor"), bench.countFloorMs());
}

void printReportTypes(const std::vector<TypeQueries>& types, const Runs& runs, double countFloor)
{
    for (const TypeQueries& t : types) {
        double runMs = 0, layoutMs = 0;
        for (const QString& q : t.run)
            runMs += runs.median(q);
        for (const QString& q : t.layout)
            layoutMs += runs.median(q);
        std::printf("  %-22s run %9.1f ms (x%.1f)   layout %9.1f ms (x%.1f)\n", qPrintable(t.name), runMs,
                    runMs / countFloor, layoutMs, layoutMs / countFloor);
        for (const QString& q : t.run + t.layout)
            std::printf("      %-30s %9.1f ms\n", qPrintable(q), runs.median(q));
    }
}

SizeResult measure(long long size, int repeat)
{
    const korva::Connection conn = korva::Connection::open(demoDatabase(size));
    SizeResult result;
    {
        korva::Database db(QStringLiteral("Data_Base"));
        db.attach(conn.get());
        korva::prepareSession(db, {std::nullopt, 1});
        Bench bench(db);
        const std::vector<TypeQueries> types = typeQueries();
        const QString loadBefore = loadAverage();
        Runs runs;
        for (int r = 0; r < repeat; ++r)
            runOnce(bench, types, runs);
        const double countFloor = runs.median(QStringLiteral("count floor"));
        const double perItem = 1.0 / static_cast<double>(std::max<std::size_t>(bench.itemsInPeriod(), 1));

        std::printf("size=%lld items_in_period=%zu load %s .. %s (1, 5, 15 min)\n", size, bench.itemsInPeriod(),
                    loadBefore.toLatin1().constData(), loadAverage().toLatin1().constData());
        std::printf("  count floor %.1f ms; report types against it (medians of %d runs):\n", countFloor, repeat);
        printReportTypes(types, runs, countFloor);
        for (const TypeQueries& t : types)
            for (const QString& q : t.run + t.layout)
                result.queryMsPerItem[q] = runs.median(q) * perItem;
        result.queryMsPerItem[QLatin1String(kDailyReturns)] = runs.median(QLatin1String(kDailyReturns)) * perItem;

        std::printf("  statements against their floor, grain + read-back:\n");
        double statementsMs = 0;
        for (const QString& s : statementsWithFloor()) {
            const double ms = runs.median(s);
            const double grain = runs.median(s + QStringLiteral(" grain"));
            const double readBack = runs.median(s + QStringLiteral(" read-back"));
            statementsMs += ms;
            result.statementRatio[s] = ms / (grain + readBack);
            result.msPerItem[s] = ms * perItem;
            std::printf("      %-28s %9.1f ms %7zu rows   grain %8.1f ms (%zu groups)   read-back %8.1f ms   x%.2f"
                        "   %.2f us per item\n",
                        s.toLatin1().constData(), ms, bench.rowCount(s), grain, bench.grainGroups(s), readBack,
                        result.statementRatio[s], result.msPerItem[s] * 1000);
        }
        result.statementsMsPerItem = statementsMs * perItem;
        {
            const QString s = QStringLiteral("Q_RelatorioSintetico");
            const double costScan = runs.median(QStringLiteral("cost scan"));
            result.sinteticoCost = runs.median(s) / (runs.median(s + QStringLiteral(" grain")) +
                                                     runs.median(s + QStringLiteral(" read-back")) + costScan);
            std::printf("      %s against grain + read-back + the cost function on each of the period's items"
                        " (%.1f ms): x%.2f\n",
                        s.toLatin1().constData(), costScan, result.sinteticoCost);
        }

        const double daily = runs.median(QLatin1String(kDailyReturns));
        const double porData = runs.median(QStringLiteral("Q_DevolucoesPorData"));
        result.returnsMonth = porData / daily;
        std::printf("  returns of the month: Q_DevolucoesPorData %.1f ms (%zu rows), 31 daily Q_Devolucoes %.1f ms:"
                    " x%.2f\n",
                    porData, bench.rowCount(QStringLiteral("Q_DevolucoesPorData")), daily, result.returnsMonth);

        const double analitico = runs.median(QStringLiteral("Q_Relatorio"));
        const double withoutCost = runs.median(QStringLiteral("Q_Relatorio sem custo"));
        result.costFunction = analitico / withoutCost;
        const double eventLoop = runs.median(QStringLiteral("Q_Relatorio com o laco de eventos"));
        result.eventLoopWait = eventLoop / analitico;
        const korva::RowSet& rows = bench.query(QStringLiteral("Q_Relatorio")).rows();
        result.clientMemory = rows.textBytes() ? static_cast<double>(rows.memoryBytes()) / rows.textBytes() : 0;
        std::printf("  Q_Relatorio without the cost function %.1f ms (x%.2f); %.2f us per item of the three"
                    " statements; rows' text %zu bytes held in %zu bytes\n",
                    withoutCost, result.costFunction, result.statementsMsPerItem * 1000, rows.textBytes(),
                    rows.memoryBytes());
        std::printf("  Q_Relatorio waited for with the event loop running: %.1f ms (x%.2f)\n", eventLoop,
                    result.eventLoopWait);
        std::fflush(stdout);
    }
    return result;
}

// Each timed query's time per item of the period at the smallest and the
// largest size and their ratio; returns the largest ratio.
double printQueryLinearity(const SizeResult& first, const SizeResult& last, const std::vector<long long>& sizes)
{
    std::printf("time per item of the period, each query, %lld -> %lld items:\n", sizes.front(), sizes.back());
    double worst = 0;
    for (const auto& [name, lastMs] : last.queryMsPerItem) {
        const double firstMs = first.queryMsPerItem.at(name);
        const double ratio = firstMs > 0 ? lastMs / firstMs : 0;
        worst = std::max(worst, ratio);
        std::printf("      %-30s %8.2f -> %8.2f us   x%.2f\n", qPrintable(name), firstMs * 1000, lastMs * 1000, ratio);
    }
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Our figures are read by scripts: printf in the "C" numbers whatever LANG (Qt set LC_NUMERIC from it).
    std::setlocale(LC_NUMERIC, "C");
    try {
        const Options options = parse(app.arguments());
        std::vector<SizeResult> results;
        for (long long size : options.sizes)
            results.push_back(measure(size, options.repeat));
        const SizeResult& last = results.back();
        const double linearity = last.statementsMsPerItem / results.front().statementsMsPerItem;
        const double worstLinearity = printQueryLinearity(results.front(), last, options.sizes);
        const auto linearityOf = [&](const char* statement) {
            const QString s = QLatin1String(statement);
            return last.msPerItem.at(s) / results.front().msPerItem.at(s);
        };
        std::printf("ratio_analitico=%.2f ratio_sintetico=%.2f ratio_sintetico_cost=%.2f ratio_cliente=%.2f"
                    " returns_month=%.2f linearity=%.2f linearity_analitico=%.2f linearity_sintetico=%.2f"
                    " linearity_cliente=%.2f cost_function=%.2f client_memory=%.2f event_loop_wait=%.2f"
                    " linearity_worst=%.2f\n",
                    last.statementRatio.at(QStringLiteral("Q_Relatorio")),
                    last.statementRatio.at(QStringLiteral("Q_RelatorioSintetico")), last.sinteticoCost,
                    last.statementRatio.at(QStringLiteral("Q_RelatorioSinteticoCliente")), last.returnsMonth, linearity,
                    linearityOf("Q_Relatorio"), linearityOf("Q_RelatorioSintetico"),
                    linearityOf("Q_RelatorioSinteticoCliente"), last.costFunction, last.clientMemory,
                    last.eventLoopWait, worstLinearity);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "statement_queries: %s\n", e.what());
        return 1;
    }
}
