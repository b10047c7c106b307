/*
 * Renders document pages to images and saves them as PNG files, singly or for a whole report.
 * exportPngs() runs a generation that keeps no pages: the page handler renders each one as it is
 * made, and PngFiles saves it under a temporary name. close() renames them all at the end, and if
 * an exception comes before that is complete, the destructor removes the files written so far.
 */
#include "report/image_device.h"

#include "report/display_list.h"
#include "report/generation.h"
#include "report/page_painter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace korva::report {

namespace {

std::runtime_error unwritable(const QString& path)
{
    return std::runtime_error("Não foi possível gravar o arquivo " + path.toStdString());
}

// Pages written under temporary names, renamed together once all are made.
class PngFiles {
public:
    explicit PngFiles(const QString& folder) : folder_(folder) {}
    ~PngFiles()
    {
        // Entries are left here only when close() did not complete. One already renamed has an
        // empty partial, so its final file is removed instead, and the folder does not keep half a
        // report.
        for (const auto& [partial, name] : files_)
            QFile::remove(partial.isEmpty() ? name : partial);  // a close that failed halfway
    }

    void add(const QImage& image, int number)
    {
        const QString name = folder_.filePath(QStringLiteral("pagina-%1.png").arg(number, 4, 10, QLatin1Char('0')));
        const QString partial = folder_.filePath(
            QStringLiteral(".pagina-%1.png.%2.part").arg(number, 4, 10, QLatin1Char('0')).arg(QCoreApplication::applicationPid()));
        // Listed before saving, so that a partly written file is removed too when save() fails.
        files_.push_back({partial, name});
        if (!image.save(partial, "PNG"))
            throw unwritable(name);
    }
    void close()
    {
        for (auto& [partial, name] : files_) {
            if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(name).constData()) != 0)
                throw unwritable(name);
            partial.clear();
        }
        // With the list empty, the destructor leaves the renamed files in place.
        files_.clear();
    }

private:
    QDir folder_;
    std::vector<std::pair<QString, QString>> files_;  // temporary name, name
};

} // namespace

QImage renderPage(const Document& document, const Page& page, int dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    const PageSetup& setup = document.pageSetup();
    // Rounded up so that the last fraction of a pixel fits: 210 mm at 150 dpi is 1240.16 pixels,
    // giving 1241.
    QImage image(int(std::ceil(setup.width * pixelsPerMm)), int(std::ceil(setup.height * pixelsPerMm)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(pixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, document, pixelsPerMm).paint(page);
    return image;
}

QImage renderPage(const Document& document, int index, int dpi)
{
    if (index < 0 || index >= document.pageCount())
        throw std::out_of_range("Página inexistente: " + std::to_string(index + 1));
    return renderPage(document, *document.page(index), dpi);
}

void writePng(const Document& document, int index, const QString& path, int dpi)
{
    if (!renderPage(document, index, dpi).save(path, "PNG"))
        throw unwritable(path);
}

void exportPngs(Report& report, const QString& folder, const std::function<void(int)>& progress, int dpi)
{
    if (!QDir(folder).exists())
        throw unwritable(folder);
    PngFiles files(folder);
    Generation generation(report, Generation::Keep::Nothing);
    generation.setPageHandler([&](const Document& document, const Page& page) {
        files.add(renderPage(document, page, dpi), page.number());
        if (progress)
            progress(page.number());
    });
    generation.runToEnd();
    // Reached only when every page was made and saved, since an exception above skips it.
    files.close();
}

} // namespace korva::report
