#pragma once
// The floor of the PDF comparison: pages already laid out (their texts,
// rules and boxes at their places) drawn straight onto QPdfWriter with
// QPainter, as a hand-written report would draw them, with no engine.

#include <QString>

namespace korva::report {
class Document;
}

namespace bench {

// Draws every page of `document` into `path`.
void drawStraight(const korva::report::Document& document, const QString& path);

} // namespace bench
