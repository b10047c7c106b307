// Benchmark of the statement's report queries on the demo data, as ratios
// against a floor measured in the same run: a bare aggregate over the same
// rows of the invoicing view with the same period filter.
//   each report type: time to open the queries of its run, and those its
//                   layout opens while printing (returns, totals);
//   ratio_analitico: Q_Relatorio against the floor (goal: at most 4);
//   cost_function:   Q_Relatorio against itself without the cost function
//                   (goal: at most 1.5);
//   client_memory:   memory holding Q_Relatorio's rows against their text
//                   (goal: at most 2);
//   event_loop_wait: Q_Relatorio waited for with the event loop running, as
//                   the report window waits behind its progress window,
//                   against the blocking wait.
// For scale it also reads Q_Relatorio's rows back from a table: the part of
// the time that only ships them to the client.
// Usage: statement_queries [--sizes 100000,1000000] [--repeat N]
// Each size is a database korva_bench_<size> of the private server, made on
// first use. The period is October 2026, the last month of the demo data;
// cost warehouse 1, the national currency, no lists. Times are the median of
// N runs (default 3), the floor taken between them. The last line is
// "ratio_analitico=R1 cost_function=R2 client_memory=R3 event_loop_wait=R4"
// for the largest size.

#include "demo_database.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/query.h"
#include "data/result_wait.h"
#include "data/session.h"
#include "reports/sales_result/queries/abrir_consulta.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/run/report_types.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

struct Options {
    std::vector<long long> sizes{100000, 1000000};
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
            throw std::runtime_error("usage: statement_queries [--sizes 100000,1000000] [--repeat N]");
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

// The queries of one report type, from the run's own table: those its run
// opens when the sales query has rows, and those its layout opens while
// printing (the detailed layout reopens its returns for each day).
struct TypeQueries {
    QString name;
    QStringList run;
    QStringList layout;
};

std::vector<TypeQueries> typeQueries()
{
    std::vector<TypeQueries> types;
    for (const korva::ReportTypeEntry& t : korva::reportTypes()) {
        TypeQueries q{t.caption, {t.sales.query}, {}};
        for (const korva::QueryStep& with : t.with)
            q.run << with.query;
        for (const QString& printing : t.printing)
            q.layout << (t.type == korva::ReportType::Analitico && printing == QLatin1String("Q_Devolucoes")
                             ? printing + QStringLiteral(" (por dia)")
                             : printing);
        types.push_back(q);
    }
    return types;
}

struct SizeResult {
    double floorMs = 0;
    double analiticoMs = 0;
    double semCustoMs = 0;
    double memoryRatio = 0;
    double eventLoopMs = 0;
};

class Bench {
public:
    explicit Bench(korva::Database& db) : db_(db)
    {
        filtros_.dataInicial = QDate(2026, 10, 1);
        filtros_.dataFinal = QDate(2026, 10, 31);
        filtros_.codigoAlmoxarifado = 1;
        filtros_.filtrarMoeda = 1;
        floor_.setSql(QStringList{
            QStringLiteral("SELECT count(*), sum(rvf.valor_produto_item) FROM korva_ven.v_relacao_faturamento rvf"),
            QStringLiteral("WHERE rvf.data_faturamento >= date_trunc('day', :p_data_inicial::timestamp)"),
            QStringLiteral("  AND rvf.data_faturamento <= date_trunc('day', :p_data_final::timestamp)"
                           " + interval '86399.136 seconds'")});
    }

    double floorMs()
    {
        return millis([this] { korva::AbrirConsulta(floor_, filtros_); });
    }

    // Opens a query by name; "(por dia)" reopens it for each day, as the
    // detailed layout does; Q_Total takes Q_Relatorio's totals.
    double openMs(const QString& n)
    {
        if (n.endsWith(QLatin1String("(por dia)"))) {
            korva::Query& q = query(n.section(QLatin1Char(' '), 0, 0));
            return millis([&] {
                for (QDate d = filtros_.dataInicial; d <= filtros_.dataFinal; d = d.addDays(1))
                    korva::AbrirConsulta(q, filtros_, d, d);
            });
        }
        korva::Query& q = query(n);
        if (n == QLatin1String("Q_Total")) {
            korva::Query& relatorio = query(QStringLiteral("Q_Relatorio"));
            relatorio.last();
            return millis([&] { korva::openTotals(q, filtros_, relatorio); });
        }
        return millis([&] { korva::AbrirConsulta(q, filtros_); });
    }

    // The rows of Q_Relatorio read back from a table: what shipping them
    // to the client costs without computing them.
    double linhasMs()
    {
        korva::Query copia(db_);
        copia.setSql(QStringLiteral("DROP TABLE IF EXISTS pg_temp.bench_linhas"));
        copia.execSql();
        QStringList sql = korva::sqlOf(QStringLiteral("Q_Relatorio"));
        sql.prepend(QStringLiteral("CREATE TEMP TABLE bench_linhas AS"));
        copia.setSql(sql);
        korva::bindStandardParameters(copia, filtros_, filtros_.dataInicial, filtros_.dataFinal);
        copia.execSql();
        korva::Query& q = query(QStringLiteral("SELECT * FROM pg_temp.bench_linhas"));
        return millis([&] { q.open(); });
    }

    double eventLoopMs()
    {
        korva::EventLoopWaiter waiter;
        const korva::ScopedResultWaiter waiting(waiter);
        return openMs(QStringLiteral("Q_Relatorio"));
    }

    double semCustoMs()
    {
        korva::Query& q = query(QStringLiteral("Q_Relatorio sem custo"));
        return millis([&] { korva::AbrirConsulta(q, filtros_); });
    }

    korva::Query& query(const QString& name)
    {
        auto it = queries_.find(name);
        if (it == queries_.end()) {
            auto q = std::make_unique<korva::Query>(db_);
            if (name.startsWith(QLatin1String("SELECT ")))
                q->setSql(name);
            else if (name == QLatin1String("Q_Relatorio sem custo"))
                q->setSql(korva::sqlOf(QStringLiteral("Q_Relatorio"),
                                       {{QStringLiteral("custo_medio"), QStringLiteral("NULL::numeric")}}));
            else
                q->setSql(korva::sqlOf(name));
            it = queries_.emplace(name, std::move(q)).first;
        }
        return *it->second;
    }

    std::size_t floorRows()
    {
        return static_cast<std::size_t>(floor_.field(0).asInteger());
    }

private:
    korva::Database& db_;
    korva::ReportFilters filtros_;
    korva::Query floor_{db_};
    std::map<QString, std::unique_ptr<korva::Query>> queries_;
};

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
        std::vector<double> floors, semCusto, linhas, eventLoop;
        std::map<QString, std::vector<double>> times;
        for (int r = 0; r < repeat; ++r) {
            floors.push_back(bench.floorMs());
            for (const TypeQueries& t : types) {
                for (const QString& q : t.run)
                    times[q].push_back(bench.openMs(q));
                for (const QString& q : t.layout)
                    times[q].push_back(bench.openMs(q));
                floors.push_back(bench.floorMs());
            }
            semCusto.push_back(bench.semCustoMs());
            eventLoop.push_back(bench.eventLoopMs());
            linhas.push_back(bench.linhasMs());
        }
        result.floorMs = median(floors);
        result.analiticoMs = median(times[QStringLiteral("Q_Relatorio")]);
        result.semCustoMs = median(semCusto);
        result.eventLoopMs = median(eventLoop);
        const korva::RowSet& rows = bench.query(QStringLiteral("Q_Relatorio")).rows();
        result.memoryRatio = rows.textBytes() ? static_cast<double>(rows.memoryBytes()) / rows.textBytes() : 0;

        std::printf("size=%lld items_in_period=%zu floor_ms=%.1f\n", size, bench.floorRows(), result.floorMs);
        for (const TypeQueries& t : types) {
            double runMs = 0, layoutMs = 0;
            for (const QString& q : t.run)
                runMs += median(times[q]);
            for (const QString& q : t.layout)
                layoutMs += median(times[q]);
            std::printf("  %-22s run %9.1f ms (x%.1f)   layout %9.1f ms (x%.1f)\n", qPrintable(t.name), runMs,
                        runMs / result.floorMs, layoutMs, layoutMs / result.floorMs);
            for (const QString& q : t.run + t.layout)
                std::printf("      %-30s %9.1f ms\n", qPrintable(q), median(times[q]));
        }
        std::printf("  Q_Relatorio: %zu rows; without the cost function %.1f ms; its rows read back from a table"
                    " %.1f ms (x%.1f); text %zu bytes, held in %zu bytes\n",
                    rows.rowCount(), result.semCustoMs, median(linhas), median(linhas) / result.floorMs,
                    rows.textBytes(), rows.memoryBytes());
        std::printf("  Q_Relatorio waited for with the event loop running: %.1f ms\n", result.eventLoopMs);
        std::fflush(stdout);
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        const Options options = parse(app.arguments());
        SizeResult last;
        for (long long size : options.sizes)
            last = measure(size, options.repeat);
        std::printf("ratio_analitico=%.2f cost_function=%.2f client_memory=%.2f event_loop_wait=%.2f\n",
                    last.analiticoMs / last.floorMs, last.analiticoMs / last.semCustoMs, last.memoryRatio,
                    last.eventLoopMs / last.analiticoMs);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "statement_queries: %s\n", e.what());
        return 1;
    }
}
