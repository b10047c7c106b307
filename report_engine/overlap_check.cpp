/*
 * Looks for two texts on a page whose ink rectangles overlap and throws on the first pair found.
 * checkOverlap() does not consult the on/off switch kept in checking(); that is left to its
 * caller.
 */
#include "report_engine/overlap_check.h"

#include "report_engine/text_extent.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace korva::report {

namespace {

bool& checking()
{
    // The environment is read on the first call only; after that the value changes only through
    // setOverlapCheck().
    static bool on = qEnvironmentVariableIntValue("KORVA_CHECK_OVERLAP") != 0;
    return on;
}

} // namespace

bool overlapCheckOn() { return checking(); }

void setOverlapCheck(bool on) { checking() = on; }

void checkOverlap(const Page& page, const Document& document, TextMeasurer& measurer)
{
    std::vector<TextExtent> texts = textExtents(page, document, measurer, Rows::Glyphs);
    std::sort(texts.begin(), texts.end(),
              [](const TextExtent& a, const TextExtent& b) { return a.ink.top() < b.ink.top(); });
    // The sort by top lets the inner loop stop early: for ink from 10 to 14 mm, a text starting at
    // 12 is compared, and one at 14 ends the loop, as those after it start no higher.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size() && texts[j].ink.top() < texts[i].ink.bottom(); ++j)
            if (inksOverlap(texts[i].ink, texts[j].ink)) {
                const QRectF& a = texts[i].ink;
                const QRectF& b = texts[j].ink;
                throw OverlappingText(
                    QStringLiteral("Textos sobrepostos na página %1: \"%2\" (%3; %4 mm) e \"%5\" (%6; %7 mm)")
                        .arg(page.number())
                        .arg(page.text(page.item(texts[i].item)))
                        .arg(a.left(), 0, 'f', 1)
                        .arg(a.top(), 0, 'f', 1)
                        .arg(page.text(page.item(texts[j].item)))
                        .arg(b.left(), 0, 'f', 1)
                        .arg(b.top(), 0, 'f', 1)
                        .toStdString());
            }
}

} // namespace korva::report
