/*
 * Sends pages to a QPrinter, either from a finished document or straight from a generation as each
 * page is made. Both ways go through PrinterOutput, which picks its target when constructed: a PDF
 * when the printer has an output file name, otherwise a painter on the printer itself. A run ends
 * with close, or with abort when the generation throws. The dialog functions set the paper, ask,
 * and print only when accepted.
 */
#include "report_engine/printer_device.h"

#include "report_engine/display_list.h"
#include "report_engine/generation.h"
#include "report_engine/page_painter.h"
#include "report_engine/pdf_device.h"
#include "report_engine/paper.h"
#include "report_engine/report.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>
#include <stdexcept>
#include <utility>

namespace korva::report {

namespace {

// Created on first use and shared by the whole process; while it is empty, askPrinter shows the
// real dialog.
PrintDialog& installedDialog()
{
    static PrintDialog dialog;
    return dialog;
}

// Paper set to the layout, pages drawn as they come, those outside the
// chosen range skipped. "Print to File" goes to a PDF of our own, written
// whole or not at all: a print that fails leaves the old file as it was.
class PrinterOutput {
public:
    PrinterOutput(QPrinter& printer, const PageSetup& setup) : printer_(printer)
    {
        // Zero means no bound: unless the printer is set to a page range, both ends stay 0 and
        // every page prints.
        from_ = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0;
        to_ = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
        if (!printer.outputFileName().isEmpty()) {
            // The painter is never begun for a file, so the destructor finds it inactive and has
            // nothing to end.
            file_ = std::make_unique<PdfPages>(printer.outputFileName(), setup);
            return;
        }
        // Full page puts the origin at the corner of the paper instead of the margins. Both
        // settings come before begin so that the first page already has them.
        printer.setFullPage(true);
        printer.setPageLayout(pageLayoutFor(setup));
        if (!painter_.begin(&printer))
            throw std::runtime_error("Não foi possível iniciar a impressão");
    }
    // Ends the painter when an exception leaves the print run before close or abort; after either
    // of them it is already inactive.
    ~PrinterOutput()
    {
        if (painter_.isActive())
            painter_.end();
    }

    void add(const Document& document, const Page& page)
    {
        if ((from_ > 0 && page.number() < from_) || (to_ > 0 && page.number() > to_))
            return;
        if (file_) {
            file_->add(document, page);
            return;
        }
        // begin has already opened the first sheet, so a new page is asked for only from the
        // second one on. Counting printed pages, not page numbers, keeps a range starting at 5
        // from putting out a blank sheet first.
        if (printed_++ > 0)
            printer_.newPage();
        // Dots per inch become dots per millimetre: 600 dpi gives about 23.6.
        PagePainter(painter_, document, printer_.resolution() / 25.4).paint(page);
    }
    void close()
    {
        if (file_)
            file_->commit();
        else
            painter_.end();
    }
    // Drops what was printed: the print run aborted (a file is left as it
    // was by the destructor), a printer's job dropped where the print system
    // allows it.
    void abort()
    {
        if (file_)
            return;
        // Aborting comes before ending the painter, since the end would complete the job.
        printer_.abort();
        painter_.end();
    }

private:
    QPrinter& printer_;
    QPainter painter_;
    std::unique_ptr<PdfPages> file_;
    int from_ = 0;
    int to_ = 0;
    int printed_ = 0;
};

} // namespace

void printDocument(const Document& document, QPrinter& printer)
{
    PrinterOutput output(printer, document.pageSetup());
    for (int i = 0; i < document.pageCount(); ++i)
        output.add(document, *document.page(i));
    output.close();
}

void printReport(Report& report, QPrinter& printer, const std::function<void(int)>& progress)
{
    PrinterOutput output(printer, report.pageSetup());
    Generation generation(report, Generation::Keep::Nothing);
    // Progress is told of pages outside the print range too, as add skips those silently.
    generation.setPageHandler([&](const Document& document, const Page& page) {
        output.add(document, page);
        if (progress)
            progress(page.number());
    });
    try {
        generation.runToEnd();
    } catch (...) {
        output.abort();
        throw;
    }
    // Outside the try: a failure while committing the file reaches the caller without going
    // through abort.
    output.close();
}

PrintDialog setPrintDialog(PrintDialog dialog) { return std::exchange(installedDialog(), std::move(dialog)); }

bool askPrinter(QPrinter& printer, int lastPage, QWidget* parent)
{
    if (installedDialog())
        return installedDialog()(printer, lastPage, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, lastPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

bool printWithDialog(const Document& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before asking so that the dialog opens with the report's paper; PrinterOutput sets it
    // again for a real printer, whatever was chosen there.
    printer.setPageLayout(pageLayoutFor(document.pageSetup()));
    if (!askPrinter(printer, document.pageCount(), parent))
        return false;
    printDocument(document, printer);
    return true;
}

bool askPrinter(Report& report, QPrinter& printer, QWidget* parent)
{
    printer.setPageLayout(pageLayoutFor(report.pageSetup()));
    // Nothing is generated yet and the page count is unknown, so the dialog gets a wide upper
    // bound.
    return askPrinter(printer, 65535, parent);
}

bool printWithDialog(Report& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(report, printer, parent))
        return false;
    printReport(report, printer);
    return true;
}

} // namespace korva::report
