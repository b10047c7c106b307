/*
 * Works out the rectangle each text of a page covers and tests two such rectangles for
 * overprinting. textExtents measures every text item with its own style and places it through
 * inkRect, and inksOverlap then compares the results pairwise.
 */
#include "report_engine/text_extent.h"

#include <algorithm>

namespace korva::report {

namespace {
constexpr double kHairMm = 0.05;
}

QRectF inkRect(const QRectF& box, double textWidth, double textHeight, Align align)
{
    // A centred text 60 mm wide in a box from 10 to 50 starts at 30 - 30 = 0, so it runs out
    // equally on both sides.
    double left = box.left();
    if (align == Align::Right)
        left = box.right() - textWidth;
    else if (align == Align::Center)
        left = box.center().x() - textWidth / 2;
    return QRectF(left, box.top(), textWidth, textHeight);
}

std::vector<TextExtent> textExtents(const Page& page, const Document& document, TextMeasurer& measurer, Rows rows)
{
    std::vector<TextExtent> out;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const DisplayItem& item = page.item(i);
        if (item.kind != ItemKind::Text)
            continue;
        const Style& style = document.style(item.style);
        const QRectF box = Page::rectMm(item);
        const QStringView text = page.textView(item);
        QRectF ink = inkRect(box, measurer.width(style.font, text), measurer.inkHeight(style.font), style.align);
        if (rows == Rows::Glyphs) {
            const auto [first, last] = measurer.glyphRows(style.font, text);
            // glyphRows counts from the top of the line, which is the top of the box.
            ink = QRectF(ink.left(), box.top() + first, ink.width(), last - first);
        }
        out.push_back({i, box, ink});
    }
    return out;
}

bool inksOverlap(const QRectF& a, const QRectF& b)
{
    const double across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    // Rectangles that are apart give a negative overlap. Sharing 3 mm across but only 0.04 mm down
    // is not an overlap.
    return across > kHairMm && down > kHairMm;
}

} // namespace korva::report
