/*
 * Lays out column headings in a band, aligned to the lowest of three rows, with an optional rule
 * under each column.
 */
#include "reports/sales_result/layouts/column_headings.h"

namespace korva {

using namespace report;

void addHeadings(Band& band, const std::vector<HeadingColumn>& columns, const HeadingRows& rows)
{
    for (const HeadingColumn& column : columns) {
        // Two lines start at row 1 and leave row 0 blank. More than three would make this negative
        // and index outside tops.
        const qsizetype first = 3 - column.lines.size();
        for (qsizetype i = 0; i < column.lines.size(); ++i) {
            const double top = rows.tops[first + i];
            // Each label reaches down to the next row, the last one to the rule: tops 10, 14, 18
            // and rule 22 give two lines of height 4.
            const double height = (i + 1 < column.lines.size() ? rows.tops[first + i + 1] : rows.rule) - top;
            Label& label =
                band.addLabel({column.left, top, column.width, height}, column.lines[i], column.font, column.align);
            label.setTag(kColumnHeadingTag);
            if (i < column.names.size() && !column.names[i].isEmpty())
                label.setName(column.names[i]);
        }
        if (rows.ruleUnderEachColumn)
            band.addHorizontalLine(column.left, rows.rule, column.width, Pen{Qt::black, 0.75});
    }
}

} // namespace korva
