#pragma once
// One layout of the statement: its report (bands, items, steps) on the
// window's queries, and the items the run writes into (the three filter
// captions, the currency or price-table column).

#include "report_engine/display_list.h"
#include "report_engine/report.h"
#include "reports/sales_result/layouts/comparison/comparison_page.h"
#include "reports/sales_result/layouts/comparison/margin_chart.h"
#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/layouts/item_queries.h"
#include "reports/sales_result/layouts/page_frame.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation_only.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation_page.h"
#include "reports/sales_result/layouts/reconciliation/statement_reconciliation.h"
#include "reports/sales_result/layouts/returns_columns.h"
#include "reports/sales_result/layouts/statement_print.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korva {

class Query;

// What a layout is built on: the window's report queries by name (made on
// first use, owned by the window), the print state of the last run, the logo.
struct LayoutContext {
    std::function<Query&(const QString& name)> query;
    const StatementPrint* print = nullptr;
    LogoSource logo;
};

class StatementLayout {
public:
    virtual ~StatementLayout() = default;
    StatementLayout(const StatementLayout&) = delete;
    StatementLayout& operator=(const StatementLayout&) = delete;

    const QString& name() const { return name_; }
    report::Report& report() { return report_; }
    const CaptionNames& captionNames() const { return captions_; }
    const std::vector<CurrencyColumnNames>& currencyColumns() const { return currency_; }

    // The header block's texts as the report's start writes them (head office,
    // currency line, boxes), for a reader of the layout that does not print it.
    void fillHeader()
    {
        headerSteps().atReportStart();
        headerSteps().setSalesChecks();
    }

    // The rows behind a total line of the layout's pages (its trace, the
    // height on the page it was clicked at), once the pages are made; none
    // for a line that is no total of this layout. Throws DatabaseError when
    // a line's items need a query of their own and it fails.
    virtual std::optional<DrillDown> drillDown(const report::LineRows& /*line*/, double /*yMm*/)
    {
        return std::nullopt;
    }
    // The same for any traced line of the pages: the statement's totals, and
    // the lines of the pages "Comparativo" and "Margem por Linha de Produto".
    std::optional<DrillDown> openLine(const report::LineRows& line, double yMm);

    // The reconciliation of what the layout prints, its sources open as the
    // layout leaves them (the summary's queries included).
    [[nodiscard]] reconciliation::Reconciliation reconcile(bool openItemSums = true);
    // The page alone in the layout's frame, the sources the layout's summary
    // reopens opened as its print would (korva_report --somente-conciliacao).
    report::Report& reconciliationOnly();
    // Whether the page prints after the last page (the statement's sheet
    // leaves it out of its run and takes it as rows of its own).
    void setReconciliationPagePrinted(bool printed)
    {
        if (reconciliationPage_)
            reconciliationPage_->setPrinted(printed);
    }

    // The period against the one compared with, or nothing when the run
    // compares with none; the queries are opened for both periods first when
    // `open`.
    [[nodiscard]] std::optional<std::pair<comparison::Comparison, comparison::Periods>> compare(bool open);
    // Whether the pages "Comparativo" print (the statement's sheet takes them
    // as a sheet of its own).
    void setComparisonPagesPrinted(bool printed)
    {
        if (comparisonPage_)
            comparisonPage_->setPrinted(printed);
        if (marginChart_)
            marginChart_->setPrinted(printed);
    }
    // The statement's period per grain (Q_Comparativo), opened first when `open`.
    [[nodiscard]] std::array<std::vector<comparison::Line>, 3> periodLines(bool open);

protected:
    StatementLayout(QString name, CaptionNames captions, std::vector<CurrencyColumnNames> currency)
        : name_(std::move(name)), captions_(std::move(captions)), currency_(std::move(currency))
    {
    }

    virtual HeaderSteps& headerSteps() = 0;
    // What the summary's steps open before the layout's last page (Q_Total,
    // the period's returns); the run has opened the rest.
    virtual void openSummarySources() {}

    // The page "Conciliação" after the last page; the page header's items
    // from `headerExtrasFrom` on (column headings) are left off it.
    void addReconciliation(const LayoutContext& context, reconciliation::Statement which, const QString& mainQuery,
                           std::size_t headerExtrasFrom);
    // At each pass's start.
    void restoreReconciliationHeader()
    {
        if (reconciliationPage_)
            reconciliationPage_->restoreHeader();
    }

    report::Report report_;

private:
    QString name_;
    CaptionNames captions_;
    std::vector<CurrencyColumnNames> currency_;
    LayoutContext context_;
    reconciliation::Statement statement_ = reconciliation::Statement::Detailed;
    QString mainQuery_;
    std::unique_ptr<comparison::ComparisonPage> comparisonPage_;
    std::unique_ptr<comparison::MarginChartPage> marginChart_;
    std::unique_ptr<reconciliation::ReconciliationPage> reconciliationPage_;
    std::unique_ptr<reconciliation::ReconciliationOnly> reconciliationOnly_;
    std::unique_ptr<ItemQueries> comparisonItems_;
};

} // namespace korva
