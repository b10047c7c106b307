#pragma once
// The floor of the PDF comparison: the same statement drawn straight onto
// QPdfWriter with QPainter, as a hand-written report would, with no engine.

#include <QString>

namespace bench {

// Draws `rows` rows of the synthetic statement into `path`; returns the pages.
int drawStraightPdf(long long rows, const QString& path);

} // namespace bench
