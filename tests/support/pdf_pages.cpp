#include "tests/support/pdf_pages.h"

#include "report_engine/display_list.h"
#include "report_engine/page_painter.h"
#include "report_engine/pdf_device.h"
#include "report_engine/paper.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace korva::test {

namespace {

QByteArray run(const QString& program, const QStringList& arguments, QString* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " " + arguments.join(' ').toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return process.readAllStandardOutput();
}

int grey(QRgb p) { return qGray(p); }

// Whether a pixel of grey `value` has a match within one pixel of (x, y) on `other`.
bool matched(int value, const QImage& other, int x, int y, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= other.height())
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(other.constScanLine(yy));
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx;
            if (xx >= 0 && xx < other.width() && std::abs(grey(line[xx]) - value) <= tolerance)
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<QImage> renderedPdfPages(const QString& path, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path,
                                     dir.filePath(QStringLiteral("page"))});
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // pdftoppm pads the numbers to the page count's width, so names sort.
    std::vector<QImage> pages;
    for (const QString& file : files)
        pages.push_back(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

QStringList pdfWords(const QString& path, int page)
{
    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")}));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

QMap<QString, QString> pdfInfo(const QString& path)
{
    QMap<QString, QString> fields;
    const QString text =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path}));
    for (const QString& line : text.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

QString pdfProblems(const QString& path)
{
    QString errors;
    run(QStringLiteral("pdfinfo"), {path}, &errors);
    return errors.trimmed();
}

// At 7,200 dpi a font of whole or tenth points has a whole pixel size, which
// Qt's font engine rounds to: at the printer's 1,200 dpi its glyphs would
// run up to 0.3 % wider than the font's advances.
void writeQtPdf(const report::Document& document, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(7200);
    writer.setPageLayout(report::pageLayoutFor(document.pageSetup()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("QPdfWriter " + path.toStdString());
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        report::PagePainter(painter, document, writer.resolution() / 25.4).paint(*document.page(i));
    }
    painter.end();
}

// Qt's engine and ours place a glyph within 0.01 pt of each other, but
// poppler puts each glyph's origin on a quarter pixel across and a whole
// pixel down, so the same glyph can land a step away: its edge pixels then
// differ from every neighbour on the other page by up to about 100 grey
// levels. Counted at 64 levels, that leaves at most 10 pixels on a page (a
// 16-point title) and 1 on the statement's pages, while a face, size or place
// wrong by half a millimetre, a rule, box or fill missing counts 27 or more
// (tst_report_devices' faults): hence the threshold of 20.
PageDifference differenceBeyondAntiAliasing(const QImage& first, const QImage& second, int tolerance)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    PageDifference d;
    d.map = a;
    // Sizes may differ by a pixel of rounding of the paper; the extra edge is blank.
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (std::abs(grey(la[x]) - grey(lb[x])) <= tolerance)
                continue;
            if (matched(grey(la[x]), b, x, y, tolerance) && matched(grey(lb[x]), a, x, y, tolerance))
                continue;
            ++d.pixels;
            d.map.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return d;
}

std::vector<PageComparison> compareWithQt(const report::Document& ours, const report::Document& qt, const QString& base)
{
    const QString oursPath = base + QStringLiteral(".pdf");
    const QString qtPath = base + QStringLiteral("_qt.pdf");
    report::writePdf(ours, oursPath);
    writeQtPdf(qt, qtPath);
    if (const QString problems = pdfProblems(oursPath); !problems.isEmpty())
        throw std::runtime_error("pdfinfo " + oursPath.toStdString() + ": " + problems.toStdString());
    const auto a = renderedPdfPages(oursPath, 100);
    const auto b = renderedPdfPages(qtPath, 100);
    if (int(a.size()) != ours.pageCount() || a.size() != b.size())
        throw std::runtime_error("page counts differ: " + oursPath.toStdString());
    std::vector<PageComparison> out;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto d = differenceBeyondAntiAliasing(a[i], b[i]);
        if (d.pixels > kAntiAliasingPixels)
            d.map.save(QStringLiteral("%1_%2_difference.png").arg(base).arg(i + 1));
        out.push_back({d.pixels, pdfWords(oursPath, int(i) + 1), pdfWords(qtPath, int(i) + 1)});
    }
    return out;
}

} // namespace korva::test
