#pragma once
// Engine side: places one band on the pages: its before-print step, its
// height with stretching items, a page break when it does not fit, its items,
// and the sub-reports inside it with what lies below them.

#include "report_engine/render_context.h"

namespace korva::report {

class Band;
class SubReport;

class BandPrinter {
public:
    explicit BandPrinter(PassState& pass) : pass_(pass) {}

    // In the flow of pages, reading fields of `source`; `rows` are those of
    // the source the band sums, kept on the page when the band is traced.
    void print(Band& band, DataSource* source, RowSpan rows = {});
    // At a fixed place (page header, page footer); returns the height it
    // took, 0 when hidden.
    double printAt(Band& band, DataSource* source, double top);
    // Again at the top of a continued page: drawn, not told to the observer
    // (the band was heard where it first printed).
    void repeat(Band& band, DataSource* source);

private:
    // Runs the band's step; false when the band is hidden.
    bool prepare(Band& band);
    double stretchedHeight(const Band& band, RenderContext& context, double from, double to) const;
    // Tells the observer, then draws (bands in the flow of pages).
    void renderItems(const Band& band, RenderContext& context, QPointF origin, double from, double to) const;
    // Draws only (page header and footer).
    void drawItems(const Band& band, RenderContext& context, QPointF origin, double from, double to,
                   bool bodyHeadings = true) const;
    void place(const Band& band, DataSource* source, bool observed, RowSpan rows);
    void printWithSubReports(Band& band, DataSource* source, RowSpan rows);
    // Keeps where a strip of a traced band lies and what it sums.
    void noteRows(const Band& band, double top, double height, double from, RowSpan rows) const;
    void printSubReport(SubReport& sub);

public:
    // The observer's side of a block kept together (section_run.cpp too).
    void holdObserved();
    void releaseObserved();
    void rollBackObserved();

private:
    PassState& pass_;
};

} // namespace korva::report
