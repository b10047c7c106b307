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
    // The layout starts printing: the next date asked for is read anew.
    virtual void restart() = 0;
    // Makes source() hold the rows of `date` (their totals on every row).
    virtual void showDate(const QDate& date) = 0;
    // The rows of the date shown: the returns block's source.
    virtual report::DataSource& source() = 0;
};

// Q_Devolucoes reopened with AbrirConsulta for a single day whenever the
// date differs from the one it was last opened for (DataDevolucao), under
// the other filters of the run.
[[nodiscard]] std::unique_ptr<DateReturns> reopenedPerDate(Query& qDevolucoes, const StatementPrint& print);

} // namespace korva
