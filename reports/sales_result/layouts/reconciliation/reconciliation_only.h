#pragma once
// The page "Conciliação" alone, in a statement's page frame (korva_report
// --somente-conciliacao, for the monthly file beside the statement): the
// header's captions and values as the statement prints them, then the page.

#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"
#include "reports/sales_result/layouts/page_frame.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation_page.h"

#include <functional>
#include <memory>

namespace korva {
class Query;
}

namespace korva::reconciliation {

class ReconciliationOnly {
public:
    // `main`: the statement's main source (its first row holds the header's
    // values); `captions`: the statement's company, product-line and price-table
    // captions; `compute` gives the reconciliation when the page prints.
    ReconciliationOnly(const Query& main, const QStringList& captions, const StatementPrint& print, LogoSource logo,
                       std::function<Reconciliation()> compute);

    report::Report& report() { return report_; }

private:
    report::Report report_;
    report::MemoryDataSource header_;
    HeaderSteps steps_;
    std::unique_ptr<ReconciliationPage> page_;
};

} // namespace korva::reconciliation
