/*
 * Times the statement's queries with no layout or drawing, on a clock that covers preparing,
 * binding and opening them. The totals come last because they are opened with the sales query as
 * an argument.
 */
#include "statement_floor.h"

#include "data/query.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/queries/returns_by_date.h"

#include <QElapsedTimer>

namespace bench {

double allQueriesMs(korva::Database& db, const korva::ReportFilters& filters)
{
    QElapsedTimer clock;
    clock.start();
    korva::Query sales(db);
    sales.setSql(korva::sqlOf(QStringLiteral("Q_Relatorio")));
    korva::AbrirConsulta(sales, filters);
    korva::Query returns(db);
    korva::ReturnsByDate(returns).open(filters);
    // Sales must stand at its end before openTotals receives it.
    sales.last();
    korva::Query total(db);
    total.setSql(korva::sqlOf(QStringLiteral("Q_Total")));
    korva::openTotals(total, filters, sales);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace bench
