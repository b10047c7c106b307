#pragma once
// Texts wider than their boxes, mended on a finished page: a text may run
// out of its box on the side its alignment lets it (a left-aligned one to
// the right, a right-aligned one to the left, a centred one both ways) where
// the boxes beside it are empty (no other text's glyphs, no check box, no
// image, no vertical rule or side of a bordered cell) and the paper's
// printable width goes on; else its font shrinks half a point at a time, down
// to 4 pt, until it fits. No character is ever cut.

#include "report_engine/display_list.h"
#include "report_engine/text_measurer.h"

namespace korva::report {

inline constexpr double kSmallestFontPt = 4.0;

void fitTexts(Page& page, Document& document, TextMeasurer& measurer);

} // namespace korva::report
