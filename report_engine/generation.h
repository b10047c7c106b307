#pragma once
// One generation of a report's pages, a step at a time, so that a viewer can
// show the first page while later ones are still being made. With two
// passes the first only counts pages; pages come out of the second.
//
//   Generation generation(report);
//   while (generation.runFor(std::chrono::milliseconds(30)))
//       showProgress(generation.pagesDone());
//
// Steps throw what a before-print step or a source throws; the generation is
// then finished and holds the pages made so far.

#include "report_engine/band_printer.h"
#include "report_engine/display_list.h"
#include "report_engine/page_flow.h"
#include "report_engine/render_context.h"
#include "report_engine/text_measurer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace korva::report {

class BandObserver;
class Report;
class SectionRun;

class Generation {
public:
    enum class Keep { Pages, Nothing };
    // Keep::Nothing hands each page to the page handler and drops it (a file
    // written page by page needs no more memory for ten thousand pages).
    // Throws MissingFont (font_check.h) when a face the texts need is not
    // installed, before any page is made.
    explicit Generation(Report& report, Keep keep = Keep::Pages);
    ~Generation();
    Generation(const Generation&) = delete;
    Generation& operator=(const Generation&) = delete;

    // Called with every finished page of the drawing pass.
    using PageHandler = std::function<void(const Document&, const Page&)>;
    void setPageHandler(PageHandler handler) { pageHandler_ = std::move(handler); }
    // Before the first step: no page is drawn, and `observer` is told of the
    // bands of the last pass (band_observer.h).
    void observeOnly(BandObserver& observer);

    // One row of the report (or the start or end of a pass); false once the
    // last page is out.
    bool step();
    // Steps for about `budget`; false once finished.
    bool runFor(std::chrono::milliseconds budget);
    void runToEnd();

    bool finished() const { return finished_; }
    int pass() const { return passNumber_; }
    bool counting() const { return state_.counting; }
    // Pages finished in the current pass.
    int pagesDone() const { return pagesDone_; }
    // All pages of the report once counted (two passes) or finished; else 0.
    int pageCount() const { return pageCount_; }

    const std::shared_ptr<Document>& document() const { return document_; }

private:
    void startPass(int number);
    void endPass();
    void deliver(Page&& page);

    Report& report_;
    Keep keep_;
    std::shared_ptr<Document> document_;
    TextMeasurer measurer_;
    PassState state_;
    std::unique_ptr<PageFlow> flow_;
    std::unique_ptr<BandPrinter> printer_;
    std::unique_ptr<SectionRun> run_;
    PageHandler pageHandler_;
    int passNumber_ = 0;
    int pagesDone_ = 0;
    int pageCount_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace korva::report
