#pragma once
// A reader of a report's run other than a page (a spreadsheet, say): told of
// every band as it prints in the report's last pass, while its items read
// what they print (fields on their row, sums, variables the steps have set),
// so that it takes the very figures of the pages, computed once.
//
//   struct Rows : BandObserver { void printed(const Band& b, RenderContext& c, double from, double to) override; };
//   Rows rows;
//   observeReport(report, rows);   // the report's passes, no page drawn

#include "report_engine/band.h"
#include "report_engine/render_context.h"

namespace korva::report {

class Report;

class BandObserver {
public:
    virtual ~BandObserver() = default;

    // The items of `band` whose tops lie in [from, to) have printed (a band
    // with sub-reports prints in slices, each sub-report's bands in between).
    // Page headers and footers are not told.
    virtual void printed(const Band& band, RenderContext& context, double from, double to) = 0;

    // A block kept together: what is told after hold() is either kept
    // (release) or taken back because the block prints again on the next
    // page (rollBack). Holds nest.
    virtual void hold() {}
    virtual void release() {}
    virtual void rollBack() {}
};

// Runs every pass of `report` without drawing a page, telling `observer` of
// the bands of its last pass. Throws what a step, a source or the observer
// throws.
void observeReport(Report& report, BandObserver& observer);

} // namespace korva::report
