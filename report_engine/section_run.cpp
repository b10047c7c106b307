/*
 * Prints one section a row at a time: start resets the totals and prints the title, then each step
 * prints a detail line with the group headers and footers around it, until step returns false. A
 * group to be kept together is printed on trial: openGroups saves the place in the flow, the row
 * and the totals, and closeGroup may put them back and start the group again on a new page. The
 * source's cursor carries the state between these methods, so each depends on the row where the
 * one before left it.
 */
#include "report_engine/section_run.h"

#include "report_engine/band_printer.h"
#include "report_engine/report.h"
#include "report_engine/section.h"

#include <algorithm>

namespace korva::report {

SectionRun::SectionRun(PassState& pass, BandPrinter& printer, Section& section)
    : pass_(pass), printer_(printer), section_(section), source_(section.dataSource()),
      // A second pass reads every row again from the first.
      releasesRows_(pass.report->passes() == 1)
{
    const int groups = section.groupCount();
    resetAt_.resize(std::size_t(groups));
    breakValues_.resize(std::size_t(groups));
    open_.assign(std::size_t(groups), 0);
    groupFirst_.assign(std::size_t(groups), 0);
    pass_.runs.push_back(this);
    for (Band* band : section.bands()) {
        for (const auto& item : band->items()) {
            auto* calc = dynamic_cast<CalcText*>(item.get());
            if (!calc)
                continue;
            calcs_.push_back(calc);
            // Totals over the same field, whatever its case, are put together so that accumulate
            // reads the field once per row.
            auto same = std::find_if(calcsByField_.begin(), calcsByField_.end(), [calc](const auto& g) {
                return g.front()->field().compare(calc->field(), Qt::CaseInsensitive) == 0;
            });
            if (same == calcsByField_.end())
                calcsByField_.push_back({calc});
            else
                same->push_back(calc);
            // A total whose reset group is not one of this section's lands in no list, and only
            // start resets it.
            for (int g = 0; g < groups; ++g)
                if (calc->resetGroup() == &section.group(g))
                    resetAt_[std::size_t(g)].push_back(calc);
        }
    }
}

// Other runs walk this list through raw pointers, so a run must leave it before it dies.
SectionRun::~SectionRun() { std::erase(pass_.runs, this); }

void SectionRun::repeatHeadings()
{
    if (finished_ || !source_ || source_->eof())
        return;
    if (titled_ && section_.repeatsTitle())
        printer_.repeat(section_.title(), source_);
    // A group counts as open only once its header has printed, so a page break made by that header
    // does not print it twice.
    for (int g = 0; g < section_.groupCount(); ++g)
        if (open_[std::size_t(g)] && section_.group(g).repeatsHeader())
            printer_.repeat(section_.group(g).header(), source_);
}

void SectionRun::start()
{
    advanceBindingEpoch();
    if (section_.beforePrint()) {
        section_.beforePrint()();
        advanceBindingEpoch();
    }
    if (source_)
        source_->first();
    for (CalcText* calc : calcs_)
        calc->reset();
    const bool empty = !source_ || source_->eof();
    if (empty && !section_.printsWhenEmpty()) {
        finished_ = true;
        return;
    }
    printer_.print(section_.title(), source_);
    titled_ = true;
    // An empty section allowed to print gets its title and summary at once, and the first step
    // returns false.
    if (empty)
        finish();
}

bool SectionRun::step()
{
    if (finished_)
        return false;
    releasePassedRows();
    openGroups();
    // Totals take in the row before its detail line prints, so a total placed in the detail band
    // includes it.
    accumulate();
    const long long row = source_->position();
    printer_.print(section_.detail(), source_, {row, row});

    source_->next();
    const bool atEnd = source_->eof();
    const int groups = section_.groupCount();
    const int level = atEnd ? 0 : breakLevel();
    // With two groups, a change in the outer one gives level 0 and closes both, a change in the
    // inner one gives 1, and no change gives 2, which closes nothing. The end of the rows closes
    // all.
    if (atEnd || level < groups) {
        source_->moveTo(row); // footers see the last row of their group
        // The inner groups close first. When closeGroup returns true the group was rolled back and
        // the cursor stands on its first row, so the step stops there and the next one prints it
        // again.
        for (int g = groups - 1; g >= level; --g)
            if (closeGroup(g))
                return true;
        if (atEnd) {
            // The cursor is still on the last row here, which gives the summary a row to read and
            // the end of its span.
            finish();
            return false;
        }
        source_->moveTo(row + 1);
        openFrom_ = level;
    }
    return true;
}

void SectionRun::releasePassedRows()
{
    if (!releasesRows_)
        return;
    long long oldest = source_->position();
    // A kept group may be rolled back to its first row; the front entry is the outermost, so its
    // row is the oldest still needed.
    if (!kept_.empty())
        oldest = std::min(oldest, kept_.front().row);
    for (const SectionRun* run : pass_.runs)
        if (run != this && run->source_ == source_ && !run->finished_)
            return; // a section inside another over the same rows: their cursor is shared
    source_->releaseBefore(oldest);
}

void SectionRun::keepHeadersWithFirstLine()
{
    // Keeps a header from standing alone at the foot of a page: headers of 8 and 6 with a detail
    // of 4 need 18 free, or the page breaks first. Hidden bands take no room, and without a group
    // to open no break is made here.
    double height = section_.detail().isVisible() ? section_.detail().height() : 0;
    for (int g = openFrom_; g < section_.groupCount(); ++g)
        if (section_.group(g).header().isVisible())
            height += section_.group(g).header().height();
    PageFlow& flow = *pass_.flow;
    if (openFrom_ < section_.groupCount() && !flow.fits(height))
        flow.breakPage();
}

void SectionRun::openGroups()
{
    PageFlow& flow = *pass_.flow;
    keepHeadersWithFirstLine();
    for (int g = openFrom_; g < section_.groupCount(); ++g) {
        Group& group = section_.group(g);
        if (group.startsNewPage() && !flow.atPageTop())
            flow.breakPage();
        if (group.keepTogether()) {
            // Taken after the group's own page break, which a rollback therefore leaves in place,
            // and before its totals are reset and its header printed, which a rollback undoes.
            kept_.push_back({g, flow.hold(), source_->position(), calcStates()});
            printer_.holdObserved();
        }
        for (CalcText* calc : resetAt_[std::size_t(g)])
            calc->reset();
        // The value breakLevel compares the following rows with.
        breakValues_[std::size_t(g)] = group.breakRef().read(*source_);
        groupFirst_[std::size_t(g)] = source_->position();
        printer_.print(group.header(), source_);
        open_[std::size_t(g)] = 1;
    }
    // Nothing more to open until a step finds a break or a group is rolled back.
    openFrom_ = section_.groupCount();
}

bool SectionRun::closeGroup(int g)
{
    // Printed before the check below, so that a footer falling on the next page also counts as
    // spilling.
    printer_.print(section_.group(g).footer(), source_, {groupFirst_[std::size_t(g)], source_->position()});
    open_[std::size_t(g)] = 0;
    if (kept_.empty() || kept_.back().group != g)
        return false;
    Kept kept = std::move(kept_.back());
    kept_.pop_back();
    PageFlow& flow = *pass_.flow;
    // The group stays where it is when it did not spill, or when it would not fit on an empty page
    // either and moving it would gain nothing.
    if (!flow.spilled(kept.mark) || !flow.fitsOnEmptyPage(kept.mark)) {
        flow.release(kept.mark);
        printer_.releaseObserved();
        return false;
    }
    flow.rollBack(kept.mark);
    printer_.rollBackObserved();
    for (std::size_t i = 0; i < calcs_.size(); ++i)
        calcs_[i]->restore(kept.calcs[i]);
    source_->moveTo(kept.row);
    // Marked closed before the page breaks, or the new page would repeat these headers just before
    // openGroups prints them again. Outer groups stay open and do repeat theirs.
    std::fill(open_.begin() + g, open_.end(), 0);
    flow.breakPage();
    openFrom_ = g;
    return true;
}

// The outermost change decides: with groups by city and shop, a new city breaks both even when the
// shop's value is the same.
int SectionRun::breakLevel() const
{
    for (int g = 0; g < section_.groupCount(); ++g)
        if (!(section_.group(g).breakRef().read(*source_) == breakValues_[std::size_t(g)]))
            return g;
    return section_.groupCount();
}

void SectionRun::finish()
{
    const bool rows = source_ && !source_->eof();
    printer_.print(section_.summary(), source_, rows ? RowSpan{0, source_->position()} : RowSpan{});
    // Cleared only after the summary has printed, so a page opened by the summary can still repeat
    // the title.
    titled_ = false;
    finished_ = true;
}

void SectionRun::accumulate()
{
    for (const auto& calcs : calcsByField_) {
        const Value value = calcs.front()->fieldRef().read(*source_);
        // A null changes no total, not even a count.
        if (value.isNull())
            continue;
        // When every total on the field is a count the value is not converted to a number, since
        // counting needs none.
        const bool counting = std::all_of(calcs.begin(), calcs.end(),
                                          [](const CalcText* c) { return c->function() == Aggregate::Count; });
        const Decimal number = counting ? Decimal() : value.toDecimal();
        for (CalcText* calc : calcs)
            calc->accumulate(value, number);
    }
}

// In the order of calcs_, which closeGroup relies on to restore each state by its index.
std::vector<CalcText::State> SectionRun::calcStates() const
{
    std::vector<CalcText::State> states;
    states.reserve(calcs_.size());
    for (const CalcText* calc : calcs_)
        states.push_back(calc->state());
    return states;
}

} // namespace korva::report
