#pragma once
// Reports into PDF files.

#include <QString>

#include <functional>
#include <memory>

namespace korva::report {

class Document;
class Page;
class Report;
struct PageSetup;

// Generates `report` straight into a PDF at `path`, page by page, without
// keeping the pages. `progress` gets the number of pages written so far.
// Throws std::runtime_error when the file cannot be written (with the
// system's reason), and what the generation throws; the file at `path` is
// replaced only once the new one is complete (output_file.h).
void exportPdf(Report& report, const QString& path, const std::function<void(int)>& progress = {});

// Writes pages already generated.
void writePdf(const Document& document, const QString& path);

// A PDF file made page by page, for callers that choose the pages (a print
// to a file within a page range). Throws as exportPdf does; destroyed
// without commit() it leaves the file at `path` as it was.
class PdfPages {
public:
    PdfPages(const QString& path, const PageSetup& setup);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    void add(const Document& document, const Page& page);
    void commit();

private:
    struct File;
    std::unique_ptr<File> file_;
};

} // namespace korva::report
