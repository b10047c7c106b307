#pragma once
// Where the detailed statement's date footers take the returns and bonus
// sales of their date from. Everything that asks "the returns of this date"
// goes through here, so that the source can change in this one place.

#include "report/data_source.h"
#include "reports/sales_result/layouts/statement_print.h"

#include <QDate>

#include <functional>
#include <memory>

namespace korva {

class Query;

class DateReturns {
public:
    virtual ~DateReturns() = default;
    // The layout starts a pass over its rows; the first of a generation
    // forgets what earlier generations read (their run's filters may differ).
    virtual void restart(bool newGeneration) = 0;
    // Makes source() hold the rows of `date` (their totals on every row).
    virtual void showDate(const QDate& date) = 0;
    // The rows of the date shown: the returns block's source.
    virtual report::DataSource& source() = 0;
};

// The statement of Q_Devolucoes opened with AbrirConsulta for a single day,
// under the other filters of the run, when a footer asks for another date
// than the last one (DataDevolucao); each date once in a generation, its
// rows kept for the second pass.
[[nodiscard]] std::unique_ptr<DateReturns> reopenedPerDate(Query& qDevolucoes, const StatementPrint& print);

} // namespace korva
