#include "report/pdf_device.h"

#include "report/display_list.h"
#include "report/generation.h"
#include "report/page_painter.h"
#include "report/paper.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace korva::report {

namespace {

// A PDF being written page by page, under a temporary name beside its
// place; it takes its name only once complete, so that no reader ever sees
// half a file and an old file stays until the new one is whole.
class PdfFile {
public:
    PdfFile(const QString& path, const PageSetup& setup)
        : path_(path), partial_(reserveBeside(path)), writer_(partial_)
    {
        writer_.setCreator(QStringLiteral("Korva"));
        writer_.setPageLayout(pageLayoutFor(setup));
        if (!painter_.begin(&writer_)) {
            QFile::remove(partial_);
            throw std::runtime_error("Não foi possível gravar o arquivo " + path.toStdString());
        }
    }
    ~PdfFile()
    {
        if (painter_.isActive())
            painter_.end();
        if (!complete_)
            QFile::remove(partial_);
    }

    void add(const Document& document, const Page& page)
    {
        if (pages_++ > 0)
            writer_.newPage();
        PagePainter(painter_, document, writer_.resolution() / 25.4).paint(page);
    }
    void close()
    {
        if (!painter_.end() ||
            std::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(path_).constData()) != 0)
            throw std::runtime_error("Não foi possível gravar o arquivo " + path_.toStdString());
        complete_ = true;
    }

private:
    // A name of this process's own in the folder of `path`, hidden; the
    // writer makes the file with the usual rights.
    static QString reserveBeside(const QString& path)
    {
        static std::atomic<int> serial{0};
        const QFileInfo target(path);
        return target.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.part")
                                                 .arg(target.fileName())
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(serial++));
    }

    QString path_;
    QString partial_;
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
