/*
 * Runs each named query on its own connection and thread, and hands the opened query to its reader
 * by name. start() launches the threads at once, while prepareLater() only connects and leaves the
 * launch to startLater() or the first find(). finish() joins the early sides and sets the log that
 * the later ones report to, so it belongs before any find(). A side's error and statement list are
 * read only after its thread was joined, which is why they need no lock.
 */
#include "host/side_queries.h"

#include "data/database.h"
#include "data/query.h"
#include "data/result_wait.h"
#include "data/session.h"
#include "host/stop_signals.h"
#include "host/tool_connection.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/run/statement_queries.h"

#include <atomic>
#include <exception>
#include <thread>

bool sideConnectionsWanted() { return qEnvironmentVariable("KORVA_REPORT_SIDE_CONNECTIONS") != u"0"; }

// One query with its connection, thread and outcome. The thread's lambda holds `this`, so sides_
// keeps each Side behind a unique_ptr: growing the vector must not move it.
struct SideQueries::Side {
    QString name;
    ToolConnection conn;
    korva::Database db{QStringLiteral("Data_Base_Lado")};
    std::unique_ptr<korva::StatementQueries> queries;
    std::vector<korva::QueryDone> done; // the thread's statements, logged once it ended
    std::exception_ptr error;
    // Set last by run() and not cleared again. With joinable() it tells a side that was not
    // started yet from one already joined, which must not run twice.
    std::atomic<bool> ended{false};
    std::thread thread;
    bool later = false; // started by startLater(), or when first read
    double empresaAtual = 0;
    korva::ReportFilters filters;

    void start()
    {
        thread = std::thread([this] { run(empresaAtual, filters); });
    }

    // On the side's own thread: its session, then its query. A stop
    // cancels the statement being waited for, as on the main connection.
    void run(double empresaAtual, const korva::ReportFilters& filters)
    {
        try {
            StoppableWait wait({});
            const korva::ScopedResultWaiter waiting(wait);
            const korva::ScopedQueryLog log([this](const korva::QueryDone& d) { done.push_back(d); });
            korva::prepareSession(db, {conn.rolePassword, empresaAtual});
            korva::AbrirConsulta(queries->byName(name), filters);
        } catch (...) {
            // An exception that leaves a thread's function ends the process, so it is kept here
            // for finish() or find() to rethrow.
            error = std::current_exception();
        }
        ended = true;
    }
};

SideQueries::SideQueries() = default;

SideQueries::~SideQueries()
{
    for (const auto& side : sides_)
        if (side->thread.joinable()) {
            // Destroying a std::thread that is still joinable terminates the program, so the join
            // is required; cancelling first keeps it from waiting out a long statement.
            if (!side->ended)
                korva::cancelStatement(side->conn.connection.get());
            side->thread.join();
        }
}

void SideQueries::start(const QString& conninfo, double empresaAtual, const QStringList& names,
                        const korva::ReportFilters& filters)
{
    add(conninfo, empresaAtual, names, filters, false);
}

void SideQueries::prepareLater(const QString& conninfo, double empresaAtual, const QStringList& names,
                               const korva::ReportFilters& filters)
{
    add(conninfo, empresaAtual, names, filters, true);
}

void SideQueries::add(const QString& conninfo, double empresaAtual, const QStringList& names,
                      const korva::ReportFilters& filters, bool later)
{
    for (const QString& name : names) {
        auto side = std::make_unique<Side>();
        side->name = name;
        side->conn = connectTool(conninfo);
        side->db.attach(side->conn.connection.get());
        side->queries = std::make_unique<korva::StatementQueries>(side->db, korva::KeyListSource::BoundArrays);
        side->later = later;
        side->empresaAtual = empresaAtual;
        side->filters = filters;
        Side& s = *side;
        // Stored before its thread starts: if connecting the next name throws, the destructor
        // still finds this side and joins it.
        sides_.push_back(std::move(side));
        if (!later)
            s.start();
    }
}

void SideQueries::startLater()
{
    for (const auto& side : sides_)
        if (side->later && !side->thread.joinable() && !side->ended)
            side->start();
}

void SideQueries::log(Side& side)
{
    if (log_)
        for (const korva::QueryDone& d : side.done)
            (*log_)(d);
    side.done.clear();
}

void SideQueries::finish(bool errorsCount, const std::function<void(const korva::QueryDone&)>* log)
{
    // Only the pointer is kept, so the caller's function must outlive the last find() or
    // finishLater().
    log_ = log;
    std::exception_ptr first;
    for (const auto& side : sides_) {
        if (side->later)
            continue;
        if (side->thread.joinable())
            side->thread.join();
        this->log(*side);
        if (!first)
            first = side->error;
    }
    if (errorsCount && first)
        std::rethrow_exception(first);
}

korva::Query* SideQueries::find(const QString& name)
{
    for (const auto& side : sides_)
        if (side->name == name) {
            if (side->later) {
                if (!side->thread.joinable() && !side->ended)
                    side->start();
                if (side->thread.joinable())
                    side->thread.join();
                log(*side);
                if (side->error)
                    std::rethrow_exception(side->error);
            }
            // An early side is not waited for here: finish() must have joined it before its query
            // is read.
            return &side->queries->byName(name);
        }
    return nullptr;
}

void SideQueries::finishLater()
{
    for (const auto& side : sides_)
        if (side->later && side->thread.joinable()) {
            // The error of a later query that nobody read stays in its side and is not rethrown.
            side->thread.join();
            log(*side);
        }
}

QStringList SideQueries::names() const
{
    QStringList list;
    for (const auto& side : sides_)
        list << side->name;
    return list;
}
