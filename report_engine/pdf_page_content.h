#pragma once
// A page's display list as a PDF content stream: texts in the page's fonts
// at the places the engine measured, lines, boxes, fills, check boxes and
// images, in the list's order (later items over earlier ones).

#include "report_engine/display_list.h"
#include "report_engine/pdf_fonts.h"
#include "report_engine/pdf_images.h"

#include <QColor>

#include <string>
#include <vector>

namespace korva::report::pdf {

class PageContent {
public:
    PageContent(const Document& document, FontResources& fonts, ImageResources& images);

    // The content of `page`, valid until the next call.
    const std::string& make(const Page& page);

private:
    void text(const Page& page, const DisplayItem& item);
    void line(const DisplayItem& item);
    void box(const DisplayItem& item);
    void checkBox(const DisplayItem& item);
    void image(const DisplayItem& item);

    void endText();
    bool stroke(const Style& style); // false: no pen
    void fillColor(const QColor& color);
    void point(double xMm, double yMm); // "x y " in points, y up from the bottom
    void rect(double xMm, double yMm, double wMm, double hMm);
    int fontOf(std::uint16_t style);

    const Document& document_;
    FontResources& fonts_;
    ImageResources& images_;
    double pageHeightMm_;
    std::string out_;
    std::string encoded_;
    std::vector<int> fontOfStyle_; // -1: not looked up yet
    bool inText_ = false;
    int font_ = -1;
    double fontSize_ = 0;
    QRgb fill_ = 0;
    QRgb strokeColor_ = 0;
    double lineWidth_ = -1;
    int dash_ = -1;
};

} // namespace korva::report::pdf
