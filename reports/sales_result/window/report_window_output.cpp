// The printing end of a run: the filter captions and the currency or
// price-table column written into every layout, then the chosen layout in
// the preview window (its pages shown as they are made, "Exportar planilha"
// beside Imprime) or, through the print dialog, on a printer or in a file,
// with a progress window. A double click on a total line of the preview
// lists the items behind it.
#include "reports/sales_result/window/report_window.h"

#include "controls/numedit.h"
#include "data/helpers.h"
#include "forms/progress_dialog.h"
#include "preview/preview_window.h"
#include "report_engine/printer_device.h"
#include "report_engine/viewer.h"
#include "export/report_export.h"
#include "reports/sales_result/window/drill_down_window.h"
#include "reports/sales_result/layouts/header_lookups.h"
#include "reports/sales_result/output/statement_output.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>

namespace korva {

RunLayouts& TF_RDemonstrativoResultadoVendaFaturamento::layouts()
{
    if (!layouts_)
        layouts_ = std::make_unique<RunLayouts>(queries_, print_, [] { return LogotipoEmpresa(); });
    return *layouts_;
}

HeaderTexts TF_RDemonstrativoResultadoVendaFaturamento::headerTexts() const
{
    return {edtMatriz->value(), edtMatriz->text(), txtMatriz->text(), txtFiltrarMoeda->text(),
            txtConverterPara->text()};
}

void TF_RDemonstrativoResultadoVendaFaturamento::printOrPreview(QObject* sender)
{
    StatementLayout* layout = readyToPrint(layouts(), print_, run_, headerTexts());
    if (!layout)
        return;
    // Looked up before the first page: no statement runs while the pages are made.
    print_.currencyFacts = lookUpCurrencyFacts(print_.filters);
    if (sender == B_Imprime)
        print(layout->report());
    else
        preview(*layout);
}

// The screen whatever was printed before: the preview only ever shows.
void TF_RDemonstrativoResultadoVendaFaturamento::preview(StatementLayout& layout)
{
    TF_Preview window(this);
    F_Preview = &window;
    window.addToolbarButton(QStringLiteral("B_ExportarPlanilha"), QStringLiteral("Exportar planilha"),
                            QStringLiteral("Exportar planilha"), [this, &window, &layout] {
                                // The sheet runs the layout itself: the pages still to come are made first.
                                window.ppViewer1->finishGeneration();
                                exportSheet(&window, layout);
                            });
    window.setLineOpener([&window, &layout](const report::LineRows& line, double yMm) {
        // The list reads the layout's sources: the pages still to come are made first.
        window.ppViewer1->finishGeneration();
        if (const std::optional<DrillDown> drill = layout.openLine(line, yMm)) {
            TF_ItensDoTotal itens(*drill, &window);
            itens.exec();
        }
    });
    window.Execute(layout.report());
}

// The statement's rows with the header's captions and the total lines, into
// a spreadsheet file the user names.
void TF_RDemonstrativoResultadoVendaFaturamento::exportSheet(QWidget* over, StatementLayout& layout)
{
    QFileDialog dialog(over, QStringLiteral("Exportar planilha"), QString(), QStringLiteral("Planilha (*.xlsx)"));
    dialog.setObjectName(QStringLiteral("SaveDialogPlanilha"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the export asks
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    layout.fillHeader();
    const StatementSheet sheet = statementSheet(layout);
    exportReportSheet(layout.report(), kStatementSheet, dialog.selectedFiles().constFirst(), sheet.options);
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
