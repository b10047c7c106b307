#pragma once
// Reports into PDF files.

#include <QString>

#include <functional>

namespace korva::report {

class Document;
class Report;

// Generates `report` straight into a PDF at `path`, page by page, without
// keeping the pages. `progress` gets the number of pages written so far.
// Throws std::runtime_error when the file cannot be written, and what the
// generation throws; a half-written file is removed.
void exportPdf(Report& report, const QString& path, const std::function<void(int)>& progress = {});

// Writes pages already generated.
void writePdf(const Document& document, const QString& path);

} // namespace korva::report
