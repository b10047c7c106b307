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

struct SideQueries::Side {
    QString name;
    ToolConnection conn;
    korva::Database db{QStringLiteral("Data_Base_Lado")};
    std::unique_ptr<korva::StatementQueries> queries;
    std::vector<korva::QueryDone> done; // the thread's statements, logged once it ended
    std::exception_ptr error;
    std::atomic<bool> ended{false};
    std::thread thread;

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
            if (!side->ended)
                korva::cancelStatement(side->conn.connection.get());
            side->thread.join();
        }
}

void SideQueries::start(const QString& conninfo, double empresaAtual, const QStringList& names,
                        const korva::ReportFilters& filters)
{
    for (const QString& name : names) {
        auto side = std::make_unique<Side>();
        side->name = name;
        side->conn = connectTool(conninfo);
        side->db.attach(side->conn.connection.get());
        side->queries = std::make_unique<korva::StatementQueries>(side->db, korva::KeyListSource::BoundArrays);
        Side& s = *side;
        sides_.push_back(std::move(side));
        s.thread = std::thread([&s, empresaAtual, filters] { s.run(empresaAtual, filters); });
    }
}

void SideQueries::finish(bool errorsCount, const std::function<void(const korva::QueryDone&)>* log)
{
    std::exception_ptr first;
    for (const auto& side : sides_) {
        if (side->thread.joinable())
            side->thread.join();
        if (log)
            for (const korva::QueryDone& d : side->done)
                (*log)(d);
        side->done.clear();
        if (!first)
            first = side->error;
    }
    if (errorsCount && first)
        std::rethrow_exception(first);
}

korva::Query* SideQueries::find(const QString& name) const
{
    for (const auto& side : sides_)
        if (side->name == name)
            return &side->queries->byName(name);
    return nullptr;
}

QStringList SideQueries::names() const
{
    QStringList list;
    for (const auto& side : sides_)
        list << side->name;
    return list;
}
