#pragma once
// Engine side: the run of pages bands are placed on. It opens a page (with
// its header) when a band needs room, closes it (with its footer) when the
// next band does not fit, and can take back everything placed since a mark,
// for groups kept together. It knows the paper and its hooks, not the report.

#include "report_engine/display_list.h"
#include "report_engine/page_setup.h"

#include <functional>
#include <vector>

namespace korva::report {

class PageFlow {
public:
    struct Hooks {
        std::function<double(double top)> printHeader; // returns the height it took
        std::function<void(double top)> printFooter;
        std::function<void(Page&&)> deliver; // a finished page
        // Prints what a page continued from the one before repeats under its
        // header (optional); the bands it places count as the page's top.
        std::function<void()> repeatHeadings;
        // The page being printed changed (opened, closed or taken back); optional.
        std::function<void(int pageNumber)> pageChanged;
    };

    PageFlow(const PageSetup& page, double footerHeight, Hooks hooks);

    // Top of a strip of `height` mm: on the open page when it fits or the page
    // holds nothing but its header, else at the top of the next page.
    double reserve(double height);
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    bool atPageTop() const;
    // Whether a strip of `height` mm goes on the open page without a break.
    bool fits(double height) const;
    void breakPage(); // closes the open page, if any
    void finish() { breakPage(); }

    Page& page() { return page_; }
    int pageNumber() const { return pageNumber_; }

    struct Mark {
        bool open;
        int pageNumber;
        std::size_t held;
        Page::Mark content;
        double y;
        double bodyTop;
        int depth;
    };
    // Pages closed while a mark is held are not delivered until it is let go.
    Mark hold();
    // Whether what was placed since the mark started mid-page and ran onto
    // another page.
    bool spilled(const Mark& mark) const;
    // Whether what was placed since the mark, laid one strip under the other,
    // would fit on an empty page: only then is moving it to the next page of
    // any use (a taller block is left to split where it stands).
    bool fitsOnEmptyPage(const Mark& mark) const;
    void release(const Mark& mark);
    // Takes back everything placed since the mark (the caller then usually
    // breaks the page and places it again).
    void rollBack(const Mark& mark);

private:
    void openPage();
    void closePage();
    void tellPage() const;

    Hooks hooks_;
    double pageTop_;
    double bodyBottom_;
    double footerTop_;
    Page page_;
    bool open_ = false;
    int pageNumber_ = 0;
    double y_ = 0;
    double bodyTop_ = 0;
    int depth_ = 0;
    bool repeating_ = false; // repeated headings never break the page
    struct HeldPage {
        Page page;
        double bodyTop;
        double end; // where its last strip ended
    };
    std::vector<HeldPage> held_;
};

} // namespace korva::report
