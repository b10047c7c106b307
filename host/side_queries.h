#pragma once
// korva_report's queries that need nothing of the sales query's rows (the
// report type's companions, such as Q_DevolucoesPorData, and the
// reconciliation's item sums), each opened on a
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
    // Waits for every side query; when `errorsCount`, rethrows the first
    // error, in the order of `names`. What each statement took goes to `log`.
    void finish(bool errorsCount, const std::function<void(const korva::QueryDone&)>* log);
    // The query of that name if it runs on a side connection; null otherwise.
    [[nodiscard]] korva::Query* find(const QString& name) const;
    [[nodiscard]] QStringList names() const;

private:
    struct Side;
    std::vector<std::unique_ptr<Side>> sides_;
};
