/*
 * Paints pages into QImages and saves them as PNG, either one page of an existing document or a
 * whole report as it is generated. For a report, each page goes from the generation's page handler
 * through renderPage into a part folder held by PngFolder, and commit() moves the files to their
 * final place. An exception before that leaves the cleanup to PngFolder's destructor.
 */
#include "report_engine/image_device.h"

#include "report_engine/display_list.h"
#include "report_engine/generation.h"
#include "report_engine/output_file.h"
#include "report_engine/page_painter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace korva::report {

namespace {

// Used both to name a part folder and to recognise a leftover one, so the two must share it.
const QString kPartStem = QStringLiteral("pagina");

// Four digits is a minimum width: page 7 gives pagina-0007.png and page 12345 gives
// pagina-12345.png. The padding keeps names in page order when sorted, up to 9999.
QString pageName(int number) { return QStringLiteral("pagina-%1.png").arg(number, 4, 10, QLatin1Char('0')); }

// Encoded in memory first: the encoder's own messages on a full disk stay
// out of the way, and the file gets the system's reason.
void save(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw unwritableFile(path, writer.errorString());
    // Reached only after the encoding has succeeded, so an encoder error leaves the target
    // untouched.
    OutputFile file(path);
    file.write(bytes.constData(), std::size_t(bytes.size()));
    file.commit();
}

// Leftover part folders of runs that were stopped go; what else is there
// makes the folder unusable.
QStringList removeDeadRuns(const QDir& folder)
{
    // Hidden and system entries are listed too, because a part folder is hidden and a hidden file
    // also makes the folder non-empty. A plain file with a part folder's name counts as other
    // content.
    QStringList others;
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (isDeadRunPart(entry, kPartStem) && QFileInfo(folder.filePath(entry)).isDir())
            QDir(folder.filePath(entry)).removeRecursively();
        else
            others << entry;
    }
    return others;
}

// The pages made in a part folder inside the target folder, moved into it
// together once all are made.
class PngFolder {
public:
    explicit PngFolder(const QString& folder) : folder_(folder)
    {
        // Checked before anything is created, so a refused folder gets no part folder.
        checkPngFolder(folder);
        if (!folder_.exists()) {
            if (!QDir().mkpath(folder))
                throw std::runtime_error("Não foi possível criar a pasta " + folder.toStdString());
            // Remembers that the folder is ours, so the destructor never removes one that existed
            // before.
            made_ = true;
        }
        part_ = QDir(folder_.filePath(partFileName(kPartStem)));
        if (!folder_.mkdir(part_.dirName()))
            throw std::runtime_error("Não foi possível criar a pasta " + part_.path().toStdString());
    }
    ~PngFolder()
    {
        if (committed_)
            return;
        // The part folder goes first, since rmdir removes only an empty folder.
        part_.removeRecursively();
        if (made_)
            folder_.rmdir(folder_.absolutePath());
    }

    // The name is noted only after the save succeeded, so commit() moves only files that were
    // written.
    void add(const QImage& image, int number)
    {
        save(image, part_.filePath(pageName(number)));
        names_ << pageName(number);
    }
    // The part folder lies inside the target, so each page is moved by a rename rather than a
    // copy. committed_ is set only after every rename and the folder sync, which turns the
    // destructor's cleanup off.
    void commit()
    {
        for (const QString& name : names_)
            if (std::rename(QFile::encodeName(part_.filePath(name)).constData(),
                            QFile::encodeName(folder_.filePath(name)).constData()) != 0)
                throw unwritableFile(folder_.filePath(name), errno);
        syncFolder(folder_.absolutePath());
        committed_ = true;
        part_.removeRecursively();
    }

private:
    QDir folder_;
    QDir part_;
    QStringList names_;
    bool made_ = false;
    bool committed_ = false;
};

} // namespace

QImage renderPage(const Document& document, const Page& page, int dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    const PageSetup& setup = document.pageSetup();
    // Rounded up so that the page's last fraction of a pixel keeps its place: 210 x 297 mm at 150
    // dpi is 1240.2 x 1753.9 pixels, giving an image of 1241 x 1754.
    QImage image(int(std::ceil(setup.width * pixelsPerMm)), int(std::ceil(setup.height * pixelsPerMm)),
                 QImage::Format_RGB32);
    // Stores the resolution in the image so that it keeps its physical size; 150 dpi gives 5906
    // dots per metre.
    const int dotsPerMeter = int(std::lround(pixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, so the background must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, document, pixelsPerMm).paint(page);
    return image;
}

QImage renderPage(const Document& document, int index, int dpi)
{
    // The index counts from 0 but the message from 1, as a reader counts pages.
    if (index < 0 || index >= document.pageCount())
        throw std::out_of_range("Página inexistente: " + std::to_string(index + 1));
    return renderPage(document, *document.page(index), dpi);
}

void writePng(const Document& document, int index, const QString& path, int dpi)
{
    save(renderPage(document, index, dpi), path);
}

// A folder that does not exist yet passes. Checking is not read-only: it deletes leftover part
// folders on the way.
void checkPngFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return;
    if (!info.isDir())
        throw std::runtime_error("Não foi possível gravar as páginas em " + folder.toStdString() + ": não é uma pasta");
    if (!removeDeadRuns(QDir(folder)).isEmpty())
        throw std::runtime_error(
            "Não foi possível gravar as páginas em " + folder.toStdString() +
            ": a pasta não está vazia (as páginas de um demonstrativo vão para uma pasta vazia ou nova)");
}

void exportPngs(Report& report, const QString& folder, const std::function<void(int)>& progress, int dpi)
{
    // Made before the generation, so an unusable folder is refused before any page is computed,
    // and a generation that throws still unwinds through the folder's cleanup.
    PngFolder files(folder);
    Generation generation(report, Generation::Keep::Nothing);
    generation.setPageHandler([&](const Document& document, const Page& page) {
        // The page is dropped once this handler returns, so it is rendered and saved here;
        // progress hears of it only after the file is written.
        files.add(renderPage(document, page, dpi), page.number());
        if (progress)
            progress(page.number());
    });
    generation.runToEnd();
    files.commit();
}

} // namespace korva::report
