#pragma once
// Pages as images.

#include <QImage>
#include <QString>

namespace korva::report {

class Document;

// Page `index` (0-based) on white at `dpi` dots per inch.
QImage renderPage(const Document& document, int index, int dpi = 150);
// Saves it as PNG; throws std::runtime_error when the file cannot be written
// and std::out_of_range for a page that does not exist.
void writePng(const Document& document, int index, const QString& path, int dpi = 150);

} // namespace korva::report
