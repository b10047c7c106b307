// The page flow alone: what fits on the open page, what moves to the next,
// what a group kept together takes back, and when pages are handed on. The
// paper is 100 mm high with 10 mm margins, a 15 mm page header and a 10 mm
// footer: the body runs from 25 to 80 mm.
#include "report_engine/page_flow.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

using namespace korva::report;

namespace {

// One step of a scripted run. Only Place reads the height; the other kinds leave it at 0.
struct Op {
    enum Kind { Place, Hold, Spilled, Fits, Release, RollBack, Break } kind;
    double height = 0;
};

Op place(double height) { return {Op::Place, height}; }
constexpr Op kHold{Op::Hold};
constexpr Op kSpilled{Op::Spilled};
constexpr Op kFits{Op::Fits};
constexpr Op kRelease{Op::Release};
constexpr Op kRollBack{Op::RollBack};
constexpr Op kBreak{Op::Break};

// Runs the operations, then finishes the flow; the log names every header,
// strip, footer and page handed on.
QStringList run(const std::vector<Op>& ops)
{
    PageSetup paper;
    paper.width = 100;
    paper.height = 100;
    paper.margins = Margins{10, 10, 10, 10};
    QStringList log;
    // Shared by the hooks and the loop below: pageChanged sets it, and the log lines read it to
    // name the page the flow is on. It stays 0 until the flow reports a page.
    int page = 0;
    PageFlow::Hooks hooks;
    // The returned 15 is the height the header took. With the header at 10, the first strip lands
    // at 10 + 15 = 25.
    hooks.printHeader = [&](double top) {
        log << QStringLiteral("header p%1 at %2").arg(page).arg(top);
        return 15.0;
    };
    hooks.printFooter = [&](double top) { log << QStringLiteral("footer p%1 at %2").arg(page).arg(top); };
    // Uses the page's own number, not the current one: a page that waited for a held group is
    // handed on when a later one is already open, as in "header p2" followed by "deliver p1".
    hooks.deliver = [&](Page&& p) { log << QStringLiteral("deliver p%1").arg(p.number()); };
    // Must also be called when a rollback returns to an earlier page, or the "back on p1" line
    // would name page 2.
    hooks.pageChanged = [&](int number) { page = number; };
    // The 10 is the footer's height, which puts the footer at 100 - 10 - 10 = 80, the lower end of
    // the body.
    PageFlow flow(paper, 10, hooks);
    // Used as a stack: each operation on a mark takes the innermost open group, so a script must
    // hold before it asks, releases or rolls back.
    std::vector<PageFlow::Mark> marks;
    for (const Op& op : ops) {
        switch (op.kind) {
        case Op::Place: {
            // reserve may close the page and open the next before it answers, so the top and the
            // page number are logged only after it. A strip of 40 at 25 ends at 65; another 40
            // would end at 105, past 80, and gets 25 on the next page.
            const double top = flow.reserve(op.height);
            // The strip's lower edge becomes the place for the next one: 25 + 20 = 45.
            flow.setY(top + op.height);
            log << QStringLiteral("place %1 at %2 on p%3").arg(op.height).arg(top).arg(page);
            break;
        }
        case Op::Hold: marks.push_back(flow.hold()); break;
        case Op::Spilled:
            // Asking leaves the mark on the stack, so a script can go on to ask about the fit and
            // then release or roll back. The answer is not simply whether a page was crossed: two
            // strips of 50 held from the top of a page land on two pages and still log "kept".
            log << (flow.spilled(marks.back()) ? QStringLiteral("spilled") : QStringLiteral("kept"));
            break;
        case Op::Fits:
            // Compares the strips since the mark with the 55 mm body. Held before any page is
            // open, 50 + 10 = 60 is too tall.
            log << (flow.fitsOnEmptyPage(marks.back()) ? QStringLiteral("fits a page") : QStringLiteral("too tall"));
            break;
        case Op::Release:
            // Closed pages are handed on once no group is held: releasing an inner group delivers
            // nothing while the outer one is open.
            flow.release(marks.back());
            marks.pop_back();
            break;
        case Op::RollBack:
            // Returns to the page and height of the mark. A group held at 55 places one strip of
            // 20 down to 75, the next spills to page 2, and the rollback logs page 1 at 55. Page 1
            // was not delivered, so its footer is printed again when it closes for good, and the
            // next page is number 2 once more.
            flow.rollBack(marks.back());
            marks.pop_back();
            log << QStringLiteral("back on p%1 at %2").arg(page).arg(flow.y());
            break;
        case Op::Break: flow.breakPage(); break;
        }
    }
    // Closes the page still open, with its footer and delivery. After breaks alone there is none,
    // and the log stays empty.
    flow.finish();
    return log;
}

} // namespace

TEST(PageFlow, WhatFitsWhatMovesOnAndWhatIsKeptTogether)
{
    // Each row is a script and the full log it must give. The log holds the order of events too,
    // so a page delivered too early fails even when every strip stands in the right place. A strip
    // of 55 is the limit case: 25 + 55 = 80 touches the footer and stays.
    const struct {
        const char* reason;
        std::vector<Op> ops;
        QStringList expected;
    } cases[] = {
        {"strips fit one under the other below the header",
         {place(20), place(20)},
         {"header p1 at 10", "place 20 at 25 on p1", "place 20 at 45 on p1", "footer p1 at 80", "deliver p1"}},
        {"a strip that ends exactly at the footer stays",
         {place(55)},
         {"header p1 at 10", "place 55 at 25 on p1", "footer p1 at 80", "deliver p1"}},
        {"a strip that does not fit starts the next page, whose header comes first",
         {place(40), place(40)},
         {"header p1 at 10", "place 40 at 25 on p1", "footer p1 at 80", "deliver p1", "header p2 at 10",
          "place 40 at 25 on p2", "footer p2 at 80", "deliver p2"}},
        // Moving it on would not help: it would never fit.
        {"a strip taller than the body stays on a page that holds only its header",
         {place(200), place(5)},
         {"header p1 at 10", "place 200 at 25 on p1", "footer p1 at 80", "deliver p1", "header p2 at 10",
          "place 5 at 25 on p2", "footer p2 at 80", "deliver p2"}},
        {"a group that stays on its page is kept",
         {place(10), kHold, place(20), place(20), kSpilled, kRelease},
         {"header p1 at 10", "place 10 at 25 on p1", "place 20 at 35 on p1", "place 20 at 55 on p1", "kept",
          "footer p1 at 80", "deliver p1"}},
        // The report then breaks the page and prints the group again there.
        {"a group that runs onto the next page is taken back and printed there whole",
         {place(30), kHold, place(20), place(20), kSpilled, kRollBack, kBreak, place(20), place(20)},
         {"header p1 at 10", "place 30 at 25 on p1", "place 20 at 55 on p1", "footer p1 at 80", "header p2 at 10",
          "place 20 at 25 on p2", "spilled", "back on p1 at 55", "footer p1 at 80", "deliver p1", "header p2 at 10",
          "place 20 at 25 on p2", "place 20 at 45 on p2", "footer p2 at 80", "deliver p2"}},
        {"a group that starts at the top of a page is never moved, however long",
         {kHold, place(50), place(50), kSpilled, kRelease},
         {"header p1 at 10", "place 50 at 25 on p1", "footer p1 at 80", "header p2 at 10", "place 50 at 25 on p2",
          "kept", "deliver p1", "footer p2 at 80", "deliver p2"}},
        {"pages closed while groups are held wait for the outer group",
         {place(40), kHold, kHold, place(40), kRelease, place(5), kRelease},
         {"header p1 at 10", "place 40 at 25 on p1", "footer p1 at 80", "header p2 at 10", "place 40 at 25 on p2",
          "place 5 at 65 on p2", "deliver p1", "footer p2 at 80", "deliver p2"}},
        // 20 + 20 + 10 = 50 mm of strips; the 25 mm left under the first
        // page's last strip do not count.
        {"a block that spilled but fits on an empty page",
         {place(30), kHold, place(20), place(20), place(10), kSpilled, kFits, kRelease},
         {"header p1 at 10", "place 30 at 25 on p1", "place 20 at 55 on p1", "footer p1 at 80", "header p2 at 10",
          "place 20 at 25 on p2", "place 10 at 45 on p2", "spilled", "fits a page", "deliver p1", "footer p2 at 80",
          "deliver p2"}},
        // 20 + 20 + 20 = 60 mm against a 55 mm body: it would split on any page.
        {"a block taller than an empty page",
         {place(30), kHold, place(20), place(20), place(20), kSpilled, kFits, kRelease},
         {"header p1 at 10", "place 30 at 25 on p1", "place 20 at 55 on p1", "footer p1 at 80", "header p2 at 10",
          "place 20 at 25 on p2", "place 20 at 45 on p2", "spilled", "too tall", "deliver p1", "footer p2 at 80",
          "deliver p2"}},
        {"a block held before any page opened counts from the body's top",
         {kHold, place(50), place(10), kFits, kRelease},
         {"header p1 at 10", "place 50 at 25 on p1", "footer p1 at 80", "header p2 at 10", "place 10 at 25 on p2",
          "too tall", "deliver p1", "footer p2 at 80", "deliver p2"}},
        {"a page break with no open page opens none", {kBreak, kBreak}, {}},
        {"a page break closes the open page; the next strip opens another",
         {place(5), kBreak, place(5)},
         {"header p1 at 10", "place 5 at 25 on p1", "footer p1 at 80", "deliver p1", "header p2 at 10",
          "place 5 at 25 on p2", "footer p2 at 80", "deliver p2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString separator = QStringLiteral(" | ");
        // Each case gets a flow of its own from run, so no state passes between them. Joined into
        // one string, a mismatch shows both whole logs at once, and a missing or extra entry is
        // caught like a wrong one.
        EXPECT_EQ(run(c.ops).join(separator).toStdString(), c.expected.join(separator).toStdString());
    }
}
