#pragma once
// Engine side: prints one section row by row: group headers where a break
// field changes, the detail line, group footers (on the last row of their
// group), the summary. One step handles one row, so that a long report can
// be generated a slice at a time.

#include "report_engine/calc_text.h"
#include "report_engine/page_flow.h"
#include "report_engine/render_context.h"

#include <vector>

namespace korva::report {

class BandPrinter;
class Section;

class SectionRun {
public:
    SectionRun(PassState& pass, BandPrinter& printer, Section& section);
    ~SectionRun();
    SectionRun(const SectionRun&) = delete;
    SectionRun& operator=(const SectionRun&) = delete;

    // At the top of a page this section continues onto: the title and the
    // headers of the open groups that repeat.
    void repeatHeadings();
    const Section& section() const { return section_; }

    // The section's step, its source on the first row, the title.
    void start();
    // One row; false once the summary has printed.
    bool step();
    void run()
    {
        start();
        while (step()) {
        }
    }

private:
    struct Kept { // a group kept together, from its header on
        int group;
        PageFlow::Mark mark;
        long long row;
        std::vector<CalcText::State> calcs;
    };

    // Tells the source the oldest row this run may still move back to: the
    // current one, or the first row of the outermost group kept together.
    void releasePassedRows();
    void openGroups();
    // Breaks the page when the headers about to open and the first line
    // under them would not fit on its rest: a header never stands alone at
    // the foot of a page.
    void keepHeadersWithFirstLine();
    // Footer of group g; true when the group had to move to the next page
    // and the run now resumes from its first row.
    bool closeGroup(int g);
    int breakLevel() const;
    void finish();
    std::vector<CalcText::State> calcStates() const;
    void accumulate();

    PassState& pass_;
    BandPrinter& printer_;
    Section& section_;
    DataSource* source_;
    bool releasesRows_;
    std::vector<CalcText*> calcs_;
    std::vector<std::vector<CalcText*>> calcsByField_; // each field read once a line
    std::vector<std::vector<CalcText*>> resetAt_;      // per group
    std::vector<Value> breakValues_;
    std::vector<Kept> kept_;
    std::vector<char> open_;            // per group: header printed, footer not yet
    std::vector<long long> groupFirst_; // per group: the position of its first row
    bool titled_ = false;               // the title printed, the summary not yet
    int openFrom_ = 0;
    bool finished_ = false;
};

} // namespace korva::report
