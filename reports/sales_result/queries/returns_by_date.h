#pragma once
// The returns and bonus sales of every date of a run, read date by date: the
// detailed statement's date footers take them from one Q_DevolucoesPorData
// opened for the whole period instead of reopening Q_Devolucoes for each
// date. The rows of a date are exactly those Q_Devolucoes gives when opened
// for that date alone, totals and captions included.

#include "data/query.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QDate>

#include <cstddef>
#include <vector>

namespace korva {

class ReturnsByDate {
public:
    // The rows of one date in the query: [first, first + count).
    struct Rows {
        std::size_t first = 0;
        std::size_t count = 0;
        [[nodiscard]] bool empty() const { return count == 0; }
    };

    // Takes a query of the caller (the window owns its queries) and gives it
    // the SQL of Q_DevolucoesPorData, unless it has it already (with either
    // source of key lists): a query the run opened stays open.
    explicit ReturnsByDate(Query& query);

    // Opens the query for the filters' period and finds where each date's
    // rows are. Throws DatabaseError when the statement fails.
    void open(const ReportFilters& filters);
    // Finds where each date's rows are in the query as it was last opened
    // (here, or by the run with AbrirConsulta). Throws DatabaseError when
    // the query is not open.
    void readDates();

    // The rows of a date; none when it had no returns or bonus sales, or lies
    // outside the period opened.
    [[nodiscard]] Rows rowsOf(const QDate& date) const;

    // Moves the query to the first row of the date; false (the query where it
    // was) when the date has no rows.
    bool moveTo(const QDate& date);

    [[nodiscard]] Query& query() const { return *query_; }

private:
    struct DateRows {
        QDate date;
        Rows rows;
    };

    Query* query_;
    std::vector<DateRows> dates_; // in the query's order: by date
};

} // namespace korva
