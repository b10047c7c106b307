// The printing end of a run: the filter captions and the currency or
// price-table column written into every layout, then the chosen layout in
// the preview window (its pages shown as they are made) or, through the
// print dialog, on a printer or in a file, with a progress window.
#include "reports/sales_result/report_window.h"

#include "controls/numedit.h"
#include "data/helpers.h"
#include "forms/progress_dialog.h"
#include "preview/preview_window.h"
#include "report/printer_device.h"
#include "reports/sales_result/layouts/statement_layouts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>

namespace korva {

StatementLayouts& TF_RDemonstrativoResultadoVendaFaturamento::layouts()
{
    if (!layouts_) {
        LayoutContext context;
        context.query = [this](const QString& name) -> Query& { return queries_.byName(name); };
        context.print = &print_;
        context.logo = [] { return LogotipoEmpresa(); };
        layouts_ = std::make_unique<StatementLayouts>(context);
    }
    return *layouts_;
}

HeaderTexts TF_RDemonstrativoResultadoVendaFaturamento::headerTexts() const
{
    return {edtMatriz->value(), edtMatriz->text(), txtMatriz->text(), txtFiltrarMoeda->text(),
            txtConverterPara->text()};
}

void TF_RDemonstrativoResultadoVendaFaturamento::printOrPreview(QObject* sender)
{
    StatementLayouts& all = layouts();
    all.writeCaptions(run_.listas.EmpresasCabecalho, run_.listas.LinhaProdutoCabecalho,
                      run_.listas.TabelaPrecoCabecalho);
    all.showCurrencyOrPriceTable(run_.filtros.exibirTabelaPreco);
    StatementLayout* layout = all.find(run_.job->layout);
    if (!layout)
        return;
    print_.filtros = run_.filtros;
    print_.header = headerTexts();
    if (sender == B_Imprime)
        print(layout->report());
    else
        preview(layout->report());
}

// The screen whatever was printed before: the preview only ever shows.
void TF_RDemonstrativoResultadoVendaFaturamento::preview(report::Report& layout)
{
    TF_Preview window(this);
    F_Preview = &window;
    window.Execute(layout);
}

void TF_RDemonstrativoResultadoVendaFaturamento::print(report::Report& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!report::askPrinter(layout, printer, this))
        return;
    ProgressDialog progress(this);
    progress.run([&] {
        progress.setStep(QStringLiteral("Imprimindo..."));
        report::printReport(layout, printer, [&progress](int page) {
            progress.setStep(QStringLiteral("Imprimindo página %1...").arg(page));
            // The pages are made here, not on the server: let the window
            // appear and its Cancelar be pressed.
            QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                                 : QEventLoop::ExcludeUserInputEvents);
        });
    });
}

} // namespace korva
