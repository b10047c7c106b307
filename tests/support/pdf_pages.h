#pragma once
// PDF files read back as a person sees them: pages rendered by pdftoppm,
// words by pdftotext, problems by pdfinfo; and pages compared pixel by
// pixel up to anti-aliasing. Each throws std::runtime_error when its tool
// fails.

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace korva::report {
class Document;
}

namespace korva::test {

// Every page of `path` at `dpi`, in order.
std::vector<QImage> renderedPdfPages(const QString& path, int dpi);
// The words of page `page` (1-based) in reading order.
QStringList pdfWords(const QString& path, int page);
// pdfinfo's fields ("Title", "Pages", ...), as UTF-8 text.
QMap<QString, QString> pdfInfo(const QString& path);
// What pdfinfo says is wrong with the file (empty for a sound file).
QString pdfProblems(const QString& path);
// The pages drawn by Qt's own PDF engine (the print path: QPrinter and the
// page painter), for comparison.
void writeQtPdf(const report::Document& document, const QString& path);

// Pixels that differ by more than anti-aliasing: a pixel counts when its
// grey differs by more than `tolerance` from every pixel within one pixel
// of its place on the other page (both ways). A text moved by a pixel,
// a missing accent or rule shows; the edges of the same glyphs do not.
struct PageDifference {
    long long pixels = 0;
    QImage map; // the counted pixels in red over the first page
};
inline constexpr int kAntiAliasingTolerance = 64;
// The most such pixels a page may show and still be the same drawing (see .cpp).
inline constexpr long long kAntiAliasingPixels = 20;
PageDifference differenceBeyondAntiAliasing(const QImage& a, const QImage& b, int tolerance = kAntiAliasingTolerance);

struct PageComparison {
    long long pixels = 0; // beyond anti-aliasing
    QStringList words;    // of our page
    QStringList qtWords;
};
// Writes `ours` with the PDF device to `base`.pdf and `qt` with Qt's engine
// to `base`_qt.pdf, checks that pdfinfo reads ours cleanly, renders both at
// 100 dpi and compares them page by page; a page beyond the threshold
// leaves its map of differences as `base`_N_difference.png.
std::vector<PageComparison> compareWithQt(const report::Document& ours, const report::Document& qt,
                                          const QString& base);

} // namespace korva::test
