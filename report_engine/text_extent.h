#pragma once
// Where a text item's glyphs fall on the paper: its line is as wide as the
// text measures and stands in its box as its alignment puts it (texts are
// drawn unclipped, so a wide one runs out of its box on that side).

#include "report_engine/display_list.h"
#include "report_engine/text_measurer.h"

#include <QRectF>

#include <vector>

namespace korva::report {

struct TextExtent {
    std::size_t item; // index in the page
    QRectF box;       // the box the layout gave it
    QRectF ink;       // what the glyphs cover
};

QRectF inkRect(const QRectF& box, double textWidth, double textHeight, Align align);

// Every text item of the page with its extent: the height of its font's line
// (Rows::Line) or only the rows its glyphs cover (Rows::Glyphs, slower).
enum class Rows { Line, Glyphs };
std::vector<TextExtent> textExtents(const Page& page, const Document& document, TextMeasurer& measurer, Rows rows);

// Whether two extents share more than a hair (rounding of positions to a
// hundredth of a millimetre and glyphs that touch are not overprinting).
bool inksOverlap(const QRectF& a, const QRectF& b);

} // namespace korva::report
