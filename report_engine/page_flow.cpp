/*
 * Tracks a position y_ down successive pages. reserve() finds room, opening and closing pages
 * through the hooks, but doesn't count the strip itself: the caller places it and moves on with
 * setY(). While depth_ is above 0, closed pages queue in held_ until the outermost mark is
 * released; rollBack() drops those queued since its mark.
 */
#include "report_engine/page_flow.h"

#include <utility>

namespace korva::report {

namespace {
constexpr double kEpsilon = 1e-6;
}

PageFlow::PageFlow(const PageSetup& page, double footerHeight, Hooks hooks)
    : hooks_(std::move(hooks)), pageTop_(page.margins.top),
      bodyBottom_(page.height - page.margins.bottom - footerHeight), footerTop_(bodyBottom_)
{
}

void PageFlow::tellPage() const
{
    if (hooks_.pageChanged)
        hooks_.pageChanged(pageNumber_);
}

double PageFlow::reserve(double height)
{
    if (!open_)
        openPage();
    // At the page's top a strip is placed even when too tall, since a new page would give it no
    // more room.
    if (y_ + height > bodyBottom_ + kEpsilon && !atPageTop() && !repeating_) {
        closePage();
        openPage();
    }
    return y_;
}

bool PageFlow::atPageTop() const { return !open_ || y_ <= bodyTop_ + kEpsilon; }

bool PageFlow::fits(double height) const { return !open_ || atPageTop() || y_ + height <= bodyBottom_ + kEpsilon; }

void PageFlow::breakPage()
{
    if (open_)
        closePage();
}

void PageFlow::openPage()
{
    page_ = Page(++pageNumber_);
    tellPage();
    // Set before the hooks run: a reserve() called from them would otherwise open another page.
    open_ = true;
    y_ = pageTop_;
    y_ += hooks_.printHeader(pageTop_);
    bodyTop_ = y_;
    if (hooks_.repeatHeadings) {
        repeating_ = true;
        hooks_.repeatHeadings();
        repeating_ = false;
        // Moved below the headings, so that they don't count as content in atPageTop().
        bodyTop_ = y_;
    }
}

void PageFlow::closePage()
{
    tellPage();
    hooks_.printFooter(footerTop_);
    open_ = false;
    if (depth_ > 0)
        held_.push_back({std::move(page_), bodyTop_, y_});
    else
        hooks_.deliver(std::move(page_));
    page_ = Page();
}

PageFlow::Mark PageFlow::hold()
{
    Mark m{open_, pageNumber_, held_.size(), page_.mark(), y_, bodyTop_, depth_};
    ++depth_;
    return m;
}

bool PageFlow::spilled(const Mark& m) const
{
    return m.open && m.y > m.bodyTop + kEpsilon && pageNumber_ != m.pageNumber;
}

bool PageFlow::fitsOnEmptyPage(const Mark& m) const
{
    // With a body from 20 to 280, a mark at 250, that page ended at 270 and y_ at 50 on the next,
    // used is 20 + 30 = 50 of 260.
    double used = 0;
    for (std::size_t i = m.held; i < held_.size(); ++i)
        used += held_[i].end - (i == m.held && m.open ? m.y : held_[i].bodyTop);
    if (open_)
        used += y_ - (pageNumber_ == m.pageNumber ? m.y : bodyTop_);
    return used <= bodyBottom_ - bodyTop_ + kEpsilon;
}

void PageFlow::release(const Mark& m)
{
    depth_ = m.depth;
    if (depth_ > 0)
        return;
    for (HeldPage& p : held_)
        hooks_.deliver(std::move(p.page));
    held_.clear();
}

void PageFlow::rollBack(const Mark& m)
{
    depth_ = m.depth;
    if (pageNumber_ != m.pageNumber)
        page_ = std::move(held_.at(m.held).page);
    held_.resize(m.held);
    page_.truncate(m.content);
    open_ = m.open;
    pageNumber_ = m.pageNumber;
    tellPage();
    y_ = m.y;
    bodyTop_ = m.bodyTop;
}

} // namespace korva::report
