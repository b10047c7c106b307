#pragma once
// Binding of the report queries: the standard parameter set of a statement
// run, and the sales totals that Q_Total nets its returns against.

#include "data/query.h"
#include "reports/sales_result/queries/report_filters.h"

namespace korva {

// Binds the standard parameter set (the 22 names of a run) for the period
// given: each name the query's SQL uses, numbers as numeric, the period as
// date-times, the head office as text (empty is NULL), the quote date or
// rate as NULL when the conversion does not use it, and the key lists as
// arrays where the SQL takes them so. Names the SQL lacks are skipped; other
// parameters are left alone.
void bindStandardParameters(Query& query, const ReportFilters& filters, const QDate& dataInicial,
                            const QDate& dataFinal);

// Closes the query, binds the standard set for the period and opens it.
// Returns the same query; throws DatabaseError when the statement fails.
Query& AbrirConsulta(Query& query, const ReportFilters& filters, const QDate& dataInicial, const QDate& dataFinal);
// The same for the filters' own period.
Query& AbrirConsulta(Query& query, const ReportFilters& filters);

// Q_Total: closes it, binds the standard set for the filters' period and the
// eleven sales totals X_V from the current row of Q_Relatorio (the columns X
// without _V), as exact decimals, NULL staying NULL; then opens it.
Query& openTotals(Query& qTotal, const ReportFilters& filters, const Query& qRelatorio);

} // namespace korva
