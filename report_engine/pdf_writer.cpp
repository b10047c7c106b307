/*
 * Builds the file out of numbered objects, written in an order that lets pages go out before the
 * totals are known. The constructor reserves numbers for the catalog, page tree, information and
 * resources; each page refers to two of them and leaves its own number in a list. finish then
 * writes the reserved objects, and has to be called once, after the last page.
 */
#include "report_engine/pdf_writer.h"

#include "report_engine/pdf_syntax.h"

namespace korva::report {

using pdf::appendInteger;

namespace {
// A point is 1/72 inch and an inch 25.4 mm, so 210 mm becomes 595.28 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
}

// Members are initialised in the order the class declares them: objects_ must stay declared before
// the font, image and number members, which are built from it.
PdfWriter::PdfWriter(ByteSink& sink, const Document& document)
    : document_(document), objects_(sink), fonts_(objects_), images_(objects_), content_(document, fonts_, images_),
      catalog_(objects_.reserve()), pageTree_(objects_.reserve()), info_(objects_.reserve()),
      resources_(objects_.reserve())
{
    mediaBox_ = "[0 0 ";
    pdf::appendNumber(mediaBox_, document.pageSetup().width * kPointsPerMm);
    mediaBox_ += ' ';
    pdf::appendNumber(mediaBox_, document.pageSetup().height * kPointsPerMm);
    mediaBox_ += ']';
}

void PdfWriter::addPage(const Page& page)
{
    const std::string& content = content_.make(page);
    const int stream = objects_.reserve();
    objects_.stream(stream, {}, content);
    const int object = objects_.reserve();
    std::string dictionary = "<< /Type /Page /Parent ";
    appendInteger(dictionary, pageTree_);
    dictionary += " 0 R /MediaBox " + mediaBox_ + " /Resources ";
    // All pages share one resource dictionary, written in finish, so a font first met on a late
    // page can still be listed.
    appendInteger(dictionary, resources_);
    dictionary += " 0 R /Contents ";
    appendInteger(dictionary, stream);
    dictionary += " 0 R >>";
    objects_.object(object, dictionary);
    pages_.push_back(object);
}

void PdfWriter::finish()
{
    if (pages_.empty())
        addPage(Page(1)); // readers refuse a file without pages
    fonts_.writeAll();

    std::string resources = "<< /ProcSet [/PDF /Text /ImageC /ImageB] /Font << ";
    fonts_.appendResources(resources);
    resources += ">> /XObject << ";
    images_.appendResources(resources);
    resources += ">> >>";
    objects_.object(resources_, resources);

    std::string tree = "<< /Type /Pages /Count ";
    // The tree is flat, each page a direct child of the root, so the count is simply the length of
    // the list.
    appendInteger(tree, (long long)pages_.size());
    tree += " /Kids [";
    for (int page : pages_) {
        tree += ' ';
        appendInteger(tree, page);
        tree += " 0 R";
    }
    tree += " ] >>";
    objects_.object(pageTree_, tree);

    std::string catalog = "<< /Type /Catalog /Pages ";
    appendInteger(catalog, pageTree_);
    catalog += " 0 R >>";
    objects_.object(catalog_, catalog);

    const DocumentInfo& about = document_.info();
    std::string info = "<< /Creator (Korva) /Producer (Korva) /CreationDate ";
    pdf::appendDate(info, QDateTime::currentDateTime());
    const std::pair<const char*, const QString*> entries[] = {
        {" /Title ", &about.title}, {" /Subject ", &about.subject}, {" /Author ", &about.author}};
    // An empty entry is left out altogether. The keys carry their own spaces and join on directly.
    for (const auto& [key, value] : entries)
        if (!value->isEmpty()) {
            info += key;
            pdf::appendTextString(info, *value);
        }
    info += " >>";
    objects_.object(info_, info);
    objects_.finish(catalog_, info_);
}

} // namespace korva::report
