#pragma once
// korva_report's queries that need nothing of the sales query's rows (the
// report type's companions, such as Q_DevolucoesPorData, the
// reconciliation's item sums and the periods' lines), each opened on a
// connection of its own while the sales query runs on the main one. A side
// connection is opened like the main one (same server, login and role, the
// session prepared for the same company); its queries bind the key lists
// as arrays, since the main session's rows of them are its own.
// KORVA_REPORT_SIDE_CONNECTIONS=0 turns this off: every query runs on the
// main connection, one after another.

#include "data/query_log.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <functional>
#include <vector>

namespace korva {
class Query;
}

// Whether this run opens side connections (the environment's choice).
[[nodiscard]] bool sideConnectionsWanted();

class SideQueries {
public:
    SideQueries();
    // Cancels the statements still running and waits for their ends.
    ~SideQueries();
    SideQueries(const SideQueries&) = delete;
    SideQueries& operator=(const SideQueries&) = delete;

    // Connects one side connection per query of `names` and starts it there
    // for `filters`. Connection errors propagate.
    void start(const QString& conninfo, double empresaAtual, const QStringList& names,
               const korva::ReportFilters& filters);
    // The same, but each statement starts only at startLater(): queries the
    // last pages read, kept off the server while the sales query's heavy
    // part runs and run while its rows are laid out.
    void prepareLater(const QString& conninfo, double empresaAtual, const QStringList& names,
                      const korva::ReportFilters& filters);
    void startLater();
    // Waits for every side query started by start(); when `errorsCount`,
    // rethrows the first error, in the order of `names`. What each statement
    // took goes to `log`, which the later queries use when they end.
    void finish(bool errorsCount, const std::function<void(const korva::QueryDone&)>* log);
    // The query of that name if it runs on a side connection; null otherwise.
    // A later query is waited for (started first if it was not), and its
    // error rethrown: its reader is about to print it.
    [[nodiscard]] korva::Query* find(const QString& name);
    [[nodiscard]] QStringList names() const;
    // Waits for the later queries nobody read; what they took goes to the log.
    void finishLater();

private:
    struct Side;
    void add(const QString& conninfo, double empresaAtual, const QStringList& names,
             const korva::ReportFilters& filters, bool later);
    void log(Side& side);
    std::vector<std::unique_ptr<Side>> sides_;
    const std::function<void(const korva::QueryDone&)>* log_ = nullptr;
};
