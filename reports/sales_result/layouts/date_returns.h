#pragma once
// Where the detailed statement's date footers take the returns and bonus
// sales of their date from. Everything that asks "the returns of this date"
// goes through here, so that the source can change in this one place.

#include "report_engine/data_source.h"

#include <QDate>

#include <memory>

namespace korva {

class Query;

class DateReturns {
public:
    virtual ~DateReturns() = default;
    // The layout starts a pass over its rows; the first of a generation
    // reads its source again (the run may have reopened it since).
    virtual void restart(bool newGeneration) = 0;
    // Makes source() hold the rows of `date` (their totals on every row).
    virtual void showDate(const QDate& date) = 0;
    // The rows of the date shown: the returns block's source.
    virtual report::DataSource& source() = 0;
};

// The rows of each date in Q_DevolucoesPorData, which the run opens once for
// its whole period (ReturnsByDate): a date's rows are those of Q_Devolucoes
// opened for that date alone. The query stays the caller's.
[[nodiscard]] std::unique_ptr<DateReturns> readByDate(Query& qDevolucoesPorData);

} // namespace korva
