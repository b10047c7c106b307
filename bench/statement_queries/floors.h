#pragma once
// The floors the statement queries are measured against, in the same run and
// through the same client path (korva::Query, rows fetched one at a time):
//   count floor     a count and a sum over the period's items of the view;
//   grain floor     a bare GROUP BY of those items at a statement's own grain
//                   (its group keys, one sum), every group sent to the client;
//                   it groups every item of the period, as the count does;
//   read-back floor the statement's own result, stored once in a table and
//                   read back with all its columns;
//   cost scan       the cost function called once for each item of the period
//                   by a bare scan of the view, which the server's workers
//                   share as they do the statements' items.
// A statement's floor is grain + read-back: nothing returns the same rows
// faster without precomputing them. A statement that values its items at
// cost must also call the cost function once per item, whatever its shape:
// grain + read-back + cost scan is the floor of that work.

#include "data/database.h"
#include "data/query.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QString>
#include <QStringList>

// The statements that have a grain floor.
[[nodiscard]] const QStringList& statementsWithFloor();

// SQL of the count floor, of a statement's grain floor and of the cost scan, with the standard
// parameter names of the run. Throws std::invalid_argument for a statement
// without a floor.
[[nodiscard]] QStringList countFloorSql();
[[nodiscard]] QStringList grainFloorSql(const QString& statement);
[[nodiscard]] QStringList costScanSql();

// The rows of a statement, stored once in a session table and read back.
class StoredRows {
public:
    // Runs the statement for the filters into pg_temp.<table> (columns c1..cN,
    // as a statement may repeat a column name). Throws DatabaseError.
    StoredRows(korva::Database& db, const QString& statement, const korva::ReportFilters& filters,
               const QString& table);

    // The query that reads every row and column back; open() it to time it.
    [[nodiscard]] korva::Query& readBack() { return readBack_; }

private:
    korva::Query readBack_;
};
