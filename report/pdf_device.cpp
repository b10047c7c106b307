#include "report/pdf_device.h"

#include "report/display_list.h"
#include "report/generation.h"
#include "report/output_file.h"
#include "report/page_painter.h"
#include "report/paper.h"
#include "report/report.h"

#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace korva::report {

// The writer's bytes go through the output file, whose commit() fails when
// any of them could not be written: QPainter::end() does not tell.
struct PdfPages::File {
    File(const QString& path, const PageSetup& setup) : output(path), writer(&output.device())
    {
        writer.setCreator(QStringLiteral("Korva"));
        writer.setPageLayout(pageLayoutFor(setup));
        if (!painter.begin(&writer))
            throw unwritableFile(path, QStringLiteral("o PDF não pôde ser iniciado"));
    }
    ~File()
    {
        if (painter.isActive())
            painter.end();
    }

    OutputFile output;
    QPdfWriter writer;
    QPainter painter;
    int pages = 0;
};

PdfPages::PdfPages(const QString& path, const PageSetup& setup) : file_(std::make_unique<File>(path, setup)) {}

PdfPages::~PdfPages() = default;

void PdfPages::add(const Document& document, const Page& page)
{
    if (file_->pages++ > 0)
        file_->writer.newPage();
    PagePainter(file_->painter, document, file_->writer.resolution() / 25.4).paint(page);
}

void PdfPages::commit()
{
    file_->painter.end();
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
