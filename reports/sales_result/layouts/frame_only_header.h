#pragma once
// A page of its own after a statement (the comparison, the margin chart)
// prints under the page frame alone: the page header's items from a given
// one on (the statement's column headings) are hidden while it prints, and
// shown again as they were once it ends.

#include "report/report.h"

#include <vector>

namespace korva {

class FrameOnlyHeader {
public:
    FrameOnlyHeader(report::Report& layout, std::size_t extrasFrom, double frameHeight);

    // The headings hidden and the header cut to the frame; again only after restore().
    void hide();
    // Each heading as it was (the run shows or hides some, "Tabela" say).
    void restore();

private:
    report::Report& layout_;
    std::vector<report::Item*> extras_;
    std::vector<bool> shown_;
    bool hidden_ = false;
    double headerHeight_;
    double frameHeight_;
};

} // namespace korva
