/*
 * Copies a run's captions, filters and comparison dates into the layouts and print state, and
 * builds the workbook export of a layout. The options' callbacks and the guard returned with them
 * refer to the same layout, so it must outlive both.
 */
#include "reports/sales_result/output/statement_output.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/output/comparison_sheet.h"
#include "reports/sales_result/output/margin_sheet.h"
#include "reports/sales_result/output/reconciliation_rows.h"

namespace korva {

StatementLayout* readyToPrint(RunLayouts& layouts, StatementPrint& print, const RunState& run,
                              const HeaderTexts& header)
{
    layouts.all().writeCaptions(run.keyLists.EmpresasCabecalho, run.keyLists.LinhaProdutoCabecalho,
                                run.keyLists.TabelaPrecoCabecalho);
    layouts.all().showCurrencyOrPriceTable(run.filters.exibirTabelaPreco);
    print.filters = run.filters;
    print.header = header;
    // Without a comparison both dates become null, so those of an earlier run do not linger in
    // print.
    print.compararInicial = run.comparacao ? run.comparacao->inicial : QDate();
    print.compararFinal = run.comparacao ? run.comparacao->final : QDate();
    return run.job ? &layouts[run.job->layout] : nullptr;
}

// Both ends are read unchecked, so the job needs at least one query.
QString layoutSource(const PrintJob& job) { return job.returnsOnly ? job.queries.back() : job.queries.front(); }

SheetOptions statementSheetOptions()
{
    return {QStringLiteral("Demonstrativo de Resultado de Venda"), &isColumnHeading, {}, {}};
}

StatementSheet statementSheet(StatementLayout& layout)
{
    SheetOptions options = statementSheetOptions();
    // After the run, whose sources stand as the page would read them.
    options.moreRows = [&layout](SheetRows& rows) { writeReconciliationRows(layout.reconcile(), rows); };
    options.moreSheets = [&layout](XlsxWorkbook& book) {
        if (const auto compared = layout.compare(true))
            writeComparisonSheet(compared->first, compared->second, book);
        writeMarginSheet(comparison::chartSections(layout.periodLines(true)), book);
    };
    // Both pages are off from here until the guard goes, which sets both flags to true.
    layout.setReconciliationPagePrinted(false);
    layout.setComparisonPagesPrinted(false);
    return {std::move(options), QScopeGuard<std::function<void()>>([&layout] {
                layout.setReconciliationPagePrinted(true);
                layout.setComparisonPagesPrinted(true);
            })};
}

void saveStatementSheet(StatementLayout& layout, const QString& path, const SheetProgress& progress)
{
    layout.fillHeader();
    // A named local keeps the guard alive, and the pages held back, until saveReportSheet has
    // returned or thrown.
    const StatementSheet sheet = statementSheet(layout);
    saveReportSheet(layout.report(), kStatementSheet, path, sheet.options, progress);
}

} // namespace korva
