/*
 * Places bands on the pages of the current pass. A band's step runs first, then its height is
 * measured, room is reserved in the page flow, the observer is told, the items are drawn and the
 * flow's position moves on. A band with sub-reports goes through this in strips, with a section
 * run between them. The pass state is shared with those runs and says whether the pass only
 * counts, whether a band is being repeated and which rows enclose the current one.
 */
#include "report_engine/band_printer.h"

#include "report_engine/band.h"
#include "report_engine/band_observer.h"
#include "report_engine/page_flow.h"
#include "report_engine/report.h"
#include "report_engine/section.h"
#include "report_engine/section_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace korva::report {

namespace {

constexpr double kEnd = std::numeric_limits<double>::max();

// The range is half open, so an item whose top equals the end of one strip belongs to the next and
// prints once. Sub-reports are left out because they print through their own run.
bool inSegment(const Item& item, double from, double to)
{
    return item.isVisible() && item.geometry().top >= from && item.geometry().top < to &&
           !dynamic_cast<const SubReport*>(&item);
}

} // namespace

bool BandPrinter::prepare(Band& band)
{
    if (band.beforePrint()) {
        band.beforePrint()();
        advanceBindingEpoch();
    }
    // Read after the step, which may just have hidden or shown the band.
    return band.isVisible();
}

// Takes the largest growth, not the sum: two items 5 mm high that print at 12 and 8 mm grow by 7
// and 3, so the result is 7. Starting from 0 means that an item printing shorter than designed
// does not shrink the band.
double BandPrinter::stretchedHeight(const Band& band, RenderContext& context, double from, double to) const
{
    double growth = 0;
    for (const auto& item : band.items())
        if (item->stretches() && inSegment(*item, from, to))
            growth = std::max(growth, item->printHeight(context) - item->geometry().height);
    return growth;
}

void BandPrinter::drawItems(const Band& band, RenderContext& context, QPointF origin, double from, double to,
                            bool bodyHeadings) const
{
    if (!context.draws())
        return;
    for (const auto& item : band.items())
        if (inSegment(*item, from, to) && (bodyHeadings || !item->isBodyHeading()))
            item->render(context, origin);
}

void BandPrinter::renderItems(const Band& band, RenderContext& context, QPointF origin, double from, double to) const
{
    // Told before the drawing check, so an observer hears the band even in a run that draws no
    // page.
    if (pass_.observer && !context.counting())
        pass_.observer->printed(band, context, from, to);
    drawItems(band, context, origin, from, to);
}

void BandPrinter::print(Band& band, DataSource* source, RowSpan rows)
{
    if (!prepare(band))
        return;
    if (!band.subReports().empty()) {
        printWithSubReports(band, source, rows);
        return;
    }
    place(band, source, true, rows);
}

// Counting passes and repeated bands leave no entry, so a traced strip is noted only where it
// first prints. Must follow reserve, as the entry goes to the flow's current page.
void BandPrinter::noteRows(const Band& band, double top, double height, double from, RowSpan rows) const
{
    if (!band.traceId() || pass_.counting || pass_.repeating)
        return;
    const RowSpan outer = pass_.enclosing.empty() ? RowSpan{} : pass_.enclosing.back();
    // Hundredths of a millimetre in 16 bits: 12.34 mm becomes 1234, and anything beyond 655.35 mm
    // is held at 65535.
    auto hundredths = [](double mm) { return std::uint16_t(std::clamp(std::lround(mm * 100.0), 0L, 65535L)); };
    pass_.flow->page().addLineRows({hundredths(top), hundredths(top + height), hundredths(from), band.traceId(),
                                    rows.first, rows.last, outer.first, outer.last});
}

void BandPrinter::repeat(Band& band, DataSource* source)
{
    // Set before the step runs, and put back to its former value afterwards. Calling place
    // directly leaves the band's sub-reports out of the repetition.
    const bool was = std::exchange(pass_.repeating, true);
    if (prepare(band))
        place(band, source, false, {});
    pass_.repeating = was;
}

void BandPrinter::place(const Band& band, DataSource* source, bool observed, RowSpan rows)
{
    RenderContext context(pass_, source);
    const double height = band.height() + stretchedHeight(band, context, 0, kEnd);
    PageFlow& flow = *pass_.flow;
    // The full height must be known here, as reserve decides where the strip goes. A 6 mm band
    // growing by 7 that lands at 100 leaves the flow at 113.
    const double top = flow.reserve(height);
    const QPointF origin(pass_.report->pageSetup().margins.left, top);
    if (observed) {
        renderItems(band, context, origin, 0, kEnd);
        noteRows(band, top, height, 0, rows);
    } else {
        drawItems(band, context, origin, 0, kEnd);
    }
    flow.setY(top + height);
}

double BandPrinter::printAt(Band& band, DataSource* source, double top)
{
    if (!prepare(band))
        return 0;
    RenderContext context(pass_, source);
    const double height = band.height() + stretchedHeight(band, context, 0, kEnd);
    // As soon as one running section has its own headings, the body headings in this band are left
    // out.
    const bool bodyHeadings = std::none_of(pass_.runs.begin(), pass_.runs.end(),
                                           [](const SectionRun* run) { return run->section().hasOwnHeadings(); });
    drawItems(band, context, QPointF(pass_.report->pageSetup().margins.left, top), 0, kEnd, bodyHeadings);
    return height;
}

// The items above and beside each sub-report print where the band starts
// (or where the previous sub-report ended); the sub-report runs on from
// there, page after page if need be; what lies below it follows its end.
void BandPrinter::printWithSubReports(Band& band, DataSource* source, RowSpan rows)
{
    RenderContext context(pass_, source);
    PageFlow& flow = *pass_.flow;
    const double left = pass_.report->pageSetup().margins.left;
    std::vector<SubReport*> subs;
    for (SubReport* sub : band.subReports())
        if (sub->isVisible())
            subs.push_back(sub);
    // Strips are cut from top to bottom, while sub-reports are listed in the order they were
    // added.
    std::sort(subs.begin(), subs.end(),
              [](const SubReport* a, const SubReport* b) { return a->geometry().top < b->geometry().top; });

    double from = 0;
    for (SubReport* sub : subs) {
        const double to = sub->geometry().bottom();
        const double ahead = sub->geometry().top - from;
        const double strip = ahead + stretchedHeight(band, context, from, to);
        const double top = flow.reserve(strip);
        // The origin is moved up by the strip's start, so items keep their band coordinates. For a
        // sub-report from 10 to 30 mm, the next strip starts at 30, and an item at 32 prints 2 mm
        // below that strip's top.
        renderItems(band, context, QPointF(left, top - from), from, to);
        noteRows(band, top, strip, from, rows);
        flow.setY(top + ahead);
        // Lets the traced bands inside the sub-report note this band's rows as their outer rows.
        pass_.enclosing.push_back(rows);
        printSubReport(*sub);
        pass_.enclosing.pop_back();
        from = to;
    }
    // A sub-report reaching below the band's designed height leaves 0 here, not a negative strip.
    const double rest = std::max(0.0, band.height() - from) + stretchedHeight(band, context, from, kEnd);
    const double top = flow.reserve(rest);
    renderItems(band, context, QPointF(left, top - from), from, kEnd);
    noteRows(band, top, rest, from, rows);
    flow.setY(top + rest);
}

// Without a keeping option the section simply runs on across pages. Otherwise it runs on trial
// and, if it spilled, may be taken back and run once more from a new page. Every run builds a new
// SectionRun, and before-print steps run again with it.
void BandPrinter::printSubReport(SubReport& sub)
{
    auto runOnce = [&] {
        SectionRun run(pass_, *this, sub);
        run.run();
    };
    PageFlow& flow = *pass_.flow;
    if (!sub.keepTogether() && !sub.newPageWhenLonger()) {
        runOnce();
        return;
    }
    PageFlow::Mark mark = flow.hold();
    holdObserved();
    runOnce();
    // With keepTogether alone, a section too long for an empty page stays where it first printed,
    // since moving it would not keep it whole.
    if (flow.spilled(mark) && (sub.newPageWhenLonger() || flow.fitsOnEmptyPage(mark))) {
        flow.rollBack(mark);
        rollBackObserved();
        flow.breakPage();
        // The rollback ended the first hold, so a new one is taken for the release below; the
        // observer's holds follow the same pairing.
        mark = flow.hold();
        holdObserved();
        runOnce();
    }
    flow.release(mark);
    releaseObserved();
}

// Uses the same test as renderItems: a counting pass tells the observer nothing, so there is
// nothing to hold, release or take back.
void BandPrinter::holdObserved()
{
    if (pass_.observer && !pass_.counting)
        pass_.observer->hold();
}

void BandPrinter::releaseObserved()
{
    if (pass_.observer && !pass_.counting)
        pass_.observer->release();
}

void BandPrinter::rollBackObserved()
{
    if (pass_.observer && !pass_.counting)
        pass_.observer->rollBack();
}

} // namespace korva::report
