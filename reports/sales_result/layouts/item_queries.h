#pragma once
// The item-level queries a drill-down opens where a statement's rows are
// already sums: Q_Relatorio (the invoice items) or Q_Devolucoes of the
// run's filters, kept to the keys of the rows a line sums. Their key lists
// are bound as arrays, so that a line's own list (a product line's) can
// stand for the run's without touching the session's key-list rows.

#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace korva {

class Database;
class Query;

class ItemQueries {
public:
    explicit ItemQueries(Database& database);
    ~ItemQueries();
    ItemQueries(const ItemQueries&) = delete;
    ItemQueries& operator=(const ItemQueries&) = delete;

    // The rows of the query `name` opened for `filters` whose key (the
    // fields of `candidates` both hold) is that of one of the rows
    // [first, last] of `lines`, as items with `sign`. Throws DatabaseError.
    void appendMatching(std::vector<DrillItem>& out, const QString& name, const ReportFilters& filters,
                        report::DataSource& lines, long long first, long long last, const QStringList& candidates,
                        int sign, DrillItem (*itemOf)(const report::DataSource&));

    // A row of a summary by product line (Q_ResumoFaturamento,
    // Q_RelatorioSomenteResumo): the line's sales less its returns and bonus
    // sales, kept to the row's currency and price table; the row prints no
    // cost or margin.
    DrillDown productLine(report::DataSource& grid, long long row, const ReportFilters& filters);

private:
    Database& database_;
    std::map<QString, std::unique_ptr<Query>> queries_;
};

} // namespace korva
