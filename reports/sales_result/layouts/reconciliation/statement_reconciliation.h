#pragma once
// The reconciliation of one printed statement from the queries it printed
// and the period's item sums (Q_ConciliacaoVendas, Q_ConciliacaoDevolucoes,
// opened here once a print): the pairs, the walk, the exceptions, the origin.

#include "reports/sales_result/layouts/reconciliation/reconciliation.h"
#include "reports/sales_result/layouts/statement_print.h"

#include <functional>

namespace korva {
class Query;
}

namespace korva::reconciliation {

enum class Statement { Detailed, ByProduct, ByClient, SummaryOnly, ReturnsAnalytic, ReturnsByProduct, ReturnsByClient };

struct StatementSources {
    Statement statement;
    std::function<Query&(const QString& name)> query;
    const StatementPrint* print;
    QStringList headerLines;  // the filters as the header prints them: "Empresa: ..." and so on
    bool openItemSums = true; // false: they are open for these filters already (a second pass)
};

// Opens the item sums for the print's filters (once per call) and reconciles.
[[nodiscard]] Reconciliation reconcile(const StatementSources& sources);

} // namespace korva::reconciliation
