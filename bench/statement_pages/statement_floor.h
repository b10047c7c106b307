#pragma once
// The floor of the printed detailed statement: every query it runs, once
// each, straight: Q_Relatorio, Q_DevolucoesPorData (the returns of every
// date), Q_Total.

#include "reports/sales_result/queries/report_filters.h"

namespace korva {
class Database;
}

namespace bench {

// Milliseconds of wall-clock time for the statement's queries on `db`.
double allQueriesMs(korva::Database& db, const korva::ReportFilters& filters);

} // namespace bench
