#pragma once
// A page of its own after a statement (the comparison, the margin chart)
// prints under the page frame alone: the page header's items from a given
// one on (the statement's column headings) are hidden while it prints, and
// shown again as they were once it ends.

#include "report_engine/report.h"

#include <functional>
#include <vector>

namespace korva {

namespace report {
class DataSource;
}

// A sub-report at the end of `layout`'s summary over `source` (a field
// PAGINA, the same on every row) that starts a page of its own and opens
// each of its pages with a silver bar titled `title`; `beforePrint` runs as
// it starts. The title band is 11 mm high, the bar its first 6.
struct OwnPages {
    report::SubReport* page = nullptr;
    report::Band* title = nullptr;
};
OwnPages addOwnPages(report::Report& layout, report::DataSource* source, const QString& title,
                     std::function<void()> beforePrint);
// A section of such pages, broken by `breakField`: a silver bar with the
// field `titleField`, repeated on each page the section runs onto; the
// header band is 10 mm high, its headings go from 5.8 mm.
report::Band& addSection(report::SubReport& page, const QString& breakField, const QString& titleField);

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
