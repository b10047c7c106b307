#pragma once
// Column headings of up to three lines, the last line on the lowest row,
// each column underlined by a rule across its width (or none, where one
// rule runs under them all).

#include "report_engine/band.h"

#include <QStringList>

#include <vector>

namespace korva {

// The tag of every label of a column heading, so that a reader of the layout
// (the statement's spreadsheet) finds the printed titles of its columns.
inline constexpr int kColumnHeadingTag = 2;
inline bool isColumnHeading(const report::Item& item) { return item.tag() == kColumnHeadingTag; }

struct HeadingColumn {
    double left = 0;
    double width = 0;
    QStringList lines; // top to bottom
    report::Font font;
    report::Align align = report::Align::Right;
    QStringList names; // names of the lines' labels, in the same order; may be shorter
};

struct HeadingRows {
    double tops[3];                  // the three rows, top to bottom
    double rule;                     // where the rules under the headings run
    bool ruleUnderEachColumn = true; // off: the caller draws one rule across the page
};

void addHeadings(report::Band& band, const std::vector<HeadingColumn>& columns, const HeadingRows& rows);

} // namespace korva
