#include "reports/sales_result/output/statement_output.h"

#include "reports/sales_result/layouts/column_headings.h"

namespace korva {

StatementLayout* readyToPrint(StatementLayouts& layouts, StatementPrint& print, const RunState& run,
                              const HeaderTexts& header)
{
    layouts.writeCaptions(run.listas.EmpresasCabecalho, run.listas.LinhaProdutoCabecalho,
                          run.listas.TabelaPrecoCabecalho);
    layouts.showCurrencyOrPriceTable(run.filtros.exibirTabelaPreco);
    print.filtros = run.filtros;
    print.header = header;
    return run.job ? layouts.find(run.job->layout) : nullptr;
}

QString layoutSource(const PrintJob& job)
{
    return job.returnsOnly ? job.queries.back() : job.queries.front();
}

SheetOptions statementSheetOptions()
{
    return {QStringLiteral("Demonstrativo de Resultado de Venda"), &isColumnHeading, {}};
}

void saveStatementSheet(StatementLayout& layout, const QString& path, const SheetProgress& progress)
{
    layout.fillHeader();
    saveReportSheet(layout.report(), kStatementSheet, path, statementSheetOptions(), progress);
}

} // namespace korva
