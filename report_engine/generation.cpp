/*
 * Drives a report through one or two passes, one step() at a time. startPass builds a fresh flow,
 * printer and section run around the shared state_; the flow calls back through hooks to print
 * headers and footers and to deliver pages. When the run has no more rows, endPass records the
 * page count and either starts the second pass or finishes. runFor and runToEnd are only loops
 * over step().
 */
#include "report_engine/generation.h"

#include "report_engine/band_observer.h"
#include "report_engine/font_check.h"
#include "report_engine/overlap_check.h"
#include "report_engine/page_fit.h"
#include "report_engine/report.h"
#include "report_engine/section_run.h"

#include <QElapsedTimer>
#include <QLocale>

#include <stdexcept>

namespace korva::report {

Generation::Generation(Report& report, Keep keep)
    : report_(report), keep_(keep), document_(std::make_shared<Document>(report.pageSetup()))
{
    const PageSetup& page = report.pageSetup();
    if (page.width <= 0 || page.height <= 0 || page.width > 650 || page.height > 650)
        throw std::invalid_argument("Tamanho de página fora do suportado (até 650 mm)");
    requireFonts(report);
    document_->setInfo(report.documentInfo());
    state_.report = &report;
    state_.document = document_.get();
    state_.measurer = &measurer_;
    state_.counting = report.passes() == 2; // until the first pass has started
    state_.symbols = NumberSymbols::of(QLocale());
    // Fixed once per generation, so both passes work with the same time.
    state_.printTime = report.printDateTime().isValid() ? report.printDateTime() : QDateTime::currentDateTime();
}

Generation::~Generation() = default;

void Generation::observeOnly(BandObserver& observer)
{
    state_.draws = false;
    state_.observer = &observer;
}

void observeReport(Report& report, BandObserver& observer)
{
    Generation generation(report, Generation::Keep::Nothing);
    generation.observeOnly(observer);
    generation.runToEnd();
}

// Resets the per-pass counters but not pageCount_: after a counting pass of 12 pages, the second
// pass starts with state_.pageCount at 12. In a single pass the total stays 0 until endPass.
void Generation::startPass(int number)
{
    passNumber_ = number;
    pagesDone_ = 0;
    report_.pass_ = number;
    report_.pageNumber_ = 0;
    state_.counting = report_.passes() == 2 && number == 1;
    state_.pageCount = state_.counting ? 0 : pageCount_;
    report_.pageCount_ = state_.pageCount;

    PageFlow::Hooks hooks;
    // The hooks reach printer_ through this when they are called, so the flow can be built before
    // the printer exists.
    hooks.printHeader = [this](double top) {
        return printer_->printAt(report_.pageHeader(), report_.dataSource(), top);
    };
    hooks.printFooter = [this](double top) { printer_->printAt(report_.pageFooter(), report_.dataSource(), top); };
    hooks.deliver = [this](Page&& page) { deliver(std::move(page)); };
    hooks.repeatHeadings = [this] {
        // A copy: a sub-report that starts or ends meanwhile changes the list.
        const std::vector<SectionRun*> runs = state_.runs;
        for (SectionRun* run : runs)
            run->repeatHeadings();
    };
    hooks.pageChanged = [this](int pageNumber) { report_.pageNumber_ = pageNumber; };
    flow_ = std::make_unique<PageFlow>(report_.pageSetup(), report_.pageFooter().height(), std::move(hooks));
    // Set before the printer and the run are built on state_ and before run_->start(), so they
    // find this pass's flow there.
    state_.flow = flow_.get();
    printer_ = std::make_unique<BandPrinter>(state_);
    run_ = std::make_unique<SectionRun>(state_, *printer_, report_);
    run_->start();
}

// The flow is finished first because that can still deliver the last page, which pagesDone_ must
// include before it becomes the total.
void Generation::endPass()
{
    flow_->finish();
    document_->setInfo(report_.documentInfo()); // before-print steps may have set it
    pageCount_ = pagesDone_;
    report_.pageCount_ = pageCount_;
    // startPass(2) clears state_.counting, so the next time through here ends the generation.
    if (state_.counting)
        startPass(2);
    else
        finished_ = true;
}

void Generation::deliver(Page&& page)
{
    // Counted before the early return, since counting and observe-only passes need the number of
    // pages too.
    ++pagesDone_;
    if (state_.counting || !state_.draws)
        return;
    // Texts are fitted first, so the overlap check, the handler and the kept document all get the
    // adjusted page.
    fitTexts(page, *document_, measurer_);
    if (overlapCheckOn())
        checkOverlap(page, *document_, measurer_);
    if (pageHandler_)
        pageHandler_(*document_, page);
    if (keep_ == Keep::Pages)
        document_->appendPage(page);
}

bool Generation::step()
{
    if (finished_)
        return false;
    try {
        if (!started_) {
            started_ = true;
            startPass(1);
            return true;
        }
        if (!run_->step())
            endPass();
    } catch (...) {
        // Marked finished before rethrowing, so a later step() returns false instead of resuming a
        // broken run.
        finished_ = true;
        report_.pass_ = 0;
        throw;
    }
    if (finished_)
        report_.pass_ = 0;
    return !finished_;
}

// The clock is read after a step, so at least one step runs even with a zero budget, and a slow
// step can overrun it.
bool Generation::runFor(std::chrono::milliseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    while (step())
        if (clock.elapsed() >= budget.count())
            return true;
    return false;
}

void Generation::runToEnd()
{
    while (step()) {
    }
}

} // namespace korva::report
