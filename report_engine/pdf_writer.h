#pragma once
// A PDF of a document's pages written as they come, onto a byte sink: each
// page's content stream is compressed and written at once, so memory does
// not grow with the page count. Fonts (subsets of what the pages used), the
// shared resources, the page tree and the document information follow the
// last page.
//
//   PdfWriter pdf(sink, document);
//   for (...) pdf.addPage(page);
//   pdf.finish();

#include "report_engine/byte_sink.h"
#include "report_engine/display_list.h"
#include "report_engine/pdf_fonts.h"
#include "report_engine/pdf_images.h"
#include "report_engine/pdf_objects.h"
#include "report_engine/pdf_page_content.h"

#include <string>
#include <vector>

namespace korva::report {

class PdfWriter {
public:
    // Writes the file's header. `document` holds the styles and images of
    // the pages to come and must outlive the writer.
    PdfWriter(ByteSink& sink, const Document& document);

    // Throws what the sink throws, and std::runtime_error for a font that is
    // not installed.
    void addPage(const Page& page);
    // Everything after the pages; the sink then holds a whole file.
    void finish();

private:
    const Document& document_;
    pdf::ObjectWriter objects_;
    pdf::FontResources fonts_;
    pdf::ImageResources images_;
    pdf::PageContent content_;
    int catalog_;
    int pageTree_;
    int info_;
    int resources_;
    std::string mediaBox_;
    std::vector<int> pages_;
};

} // namespace korva::report
