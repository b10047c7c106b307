/*
 * Feeds laid-out pages to a PDF writer whose bytes go straight into an output file. Both export
 * functions take the same path of making a PdfPages, adding pages and committing; one draws its
 * pages from a running generation, the other from a finished document. The writer is built late,
 * by the first add or by the commit, because it needs a document.
 */
#include "report_engine/pdf_device.h"

#include "report_engine/byte_sink.h"
#include "report_engine/display_list.h"
#include "report_engine/generation.h"
#include "report_engine/output_file.h"
#include "report_engine/pdf_writer.h"
#include "report_engine/report.h"

#include <optional>

namespace korva::report {

// The device's bytes stream into the output file, renamed over the target
// once the PDF is complete.
struct PdfPages::File final : ByteSink {
    File(const QString& path, const PageSetup& setup) : output(path), empty(setup) {}

    void write(const char* data, std::size_t size) override { output.write(data, size); }

    OutputFile output;
    Document empty; // the styles of a file without pages
    // Last member, so destroyed first, while the file and document it was built on still exist.
    std::optional<PdfWriter> pdf;
};

PdfPages::PdfPages(const QString& path, const PageSetup& setup) : file_(std::make_unique<File>(path, setup)) {}

PdfPages::~PdfPages() = default;

void PdfPages::add(const Document& document, const Page& page)
{
    // The writer is given the document of the first call; later calls hand over just their page.
    if (!file_->pdf)
        file_->pdf.emplace(*file_, document);
    file_->pdf->addPage(page);
}

void PdfPages::commit()
{
    // No page was added, so the empty document supplies the page set-up.
    if (!file_->pdf)
        file_->pdf.emplace(*file_, file_->empty);
    file_->pdf->finish();
    file_->output.commit();
}

void exportPdf(Report& report, const QString& path, const std::function<void(int)>& progress)
{
    PdfPages file(path, report.pageSetup());
    Generation generation(report, Generation::Keep::Nothing);
    generation.setPageHandler([&](const Document& document, const Page& page) {
        file.add(document, page);
        if (progress)
            progress(page.number());
    });
    generation.runToEnd();
    file.commit();
}

void writePdf(const Document& document, const QString& path)
{
    PdfPages file(path, document.pageSetup());
    for (int i = 0; i < document.pageCount(); ++i)
        file.add(document, *document.page(i));
    file.commit();
}

} // namespace korva::report
