#pragma once
// The printing end of a run without the window, shared by the window and
// korva_report: what the run decided written into the layouts and the print
// state, the layout to print and the query whose rows it prints, and the
// statement as a spreadsheet.

#include "export/report_sheet.h"
#include "reports/sales_result/output/run_layouts.h"
#include "reports/sales_result/run/statement_run.h"

#include <QScopeGuard>

namespace korva {

// The company, product-line and price-table captions and the currency or
// price-table column into every layout; the run's filters and the window's
// header texts into `print`. Returns the job's layout; null when the run
// left no job.
StatementLayout* readyToPrint(RunLayouts& layouts, StatementPrint& print, const RunState& run,
                              const HeaderTexts& header);

// The query the job's layout prints: the report type's first query, or its
// returns query when the statement fell back to the returns-only layout.
QString layoutSource(const PrintJob& job);

// The statement as one sheet (report_sheet.h), in page order: the header
// block's captions with their values, the rows, every total line, returns
// block, net line and the product-line summary, with the printed column
// titles. The file at `path` is replaced only once complete.
void saveStatementSheet(StatementLayout& layout, const QString& path, const SheetProgress& progress = {});

// How the statement's sheet reads a layout: its title and its column headings.
SheetOptions statementSheetOptions();
// The same for `layout`'s own sheet: after its rows, the page "Conciliação"
// as rows of its own (reconciliation_rows.h). The page is left out of the
// layout's run while the returned guard lives.
struct StatementSheet {
    SheetOptions options;
    QScopeGuard<std::function<void()>> pageBack;
};
[[nodiscard]] StatementSheet statementSheet(StatementLayout& layout);

// The sheet's name.
inline constexpr QLatin1String kStatementSheet("Demonstrativo");

} // namespace korva
