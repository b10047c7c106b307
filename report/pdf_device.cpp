#include "report/pdf_device.h"

#include "report/display_list.h"
#include "report/generation.h"
#include "report/page_painter.h"
#include "report/paper.h"
#include "report/report.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <stdexcept>

namespace korva::report {

namespace {

// A PDF being written page by page.
class PdfFile {
public:
    PdfFile(const QString& path, const PageSetup& setup) : path_(path), writer_(path)
    {
        writer_.setCreator(QStringLiteral("Korva"));
        writer_.setPageLayout(pageLayoutFor(setup));
        if (!painter_.begin(&writer_))
            throw std::runtime_error("Não foi possível gravar o arquivo " + path.toStdString());
    }
    ~PdfFile()
    {
        if (painter_.isActive())
            painter_.end();
        if (!complete_)
            QFile::remove(path_);
    }

    void add(const Document& document, const Page& page)
    {
        if (pages_++ > 0)
            writer_.newPage();
        PagePainter(painter_, document, writer_.resolution() / 25.4).paint(page);
    }
    void close()
    {
        if (!painter_.end())
            throw std::runtime_error("Não foi possível gravar o arquivo " + path_.toStdString());
        complete_ = true;
    }

private:
    QString path_;
    QPdfWriter writer_;
    QPainter painter_;
    int pages_ = 0;
    bool complete_ = false;
};

} // namespace

void exportPdf(Report& report, const QString& path, const std::function<void(int)>& progress)
{
    PdfFile file(path, report.pageSetup());
    Generation generation(report, Generation::Keep::Nothing);
    generation.setPageHandler([&](const Document& document, const Page& page) {
        file.add(document, page);
        if (progress)
            progress(page.number());
    });
    generation.runToEnd();
    file.close();
}

void writePdf(const Document& document, const QString& path)
{
    PdfFile file(path, document.pageSetup());
    for (int i = 0; i < document.pageCount(); ++i)
        file.add(document, *document.page(i));
    file.close();
}

} // namespace korva::report
