#pragma once
// What an item sees while it prints: the page being built, the data, the
// report's variables and page numbers. Only the engine makes one.

#include "report_engine/value_text.h"

#include <QDateTime>

#include <vector>

namespace korva::report {

class BandObserver;
class SectionRun;
class DataSource;
class Document;
class Page;
class PageFlow;
class Report;
class TextMeasurer;

// Positions of the first and last row of a source a band sums; none when
// last < first.
struct RowSpan {
    long long first = 0;
    long long last = -1;
};

// Shared by every section printing in one pass.
struct PassState {
    Report* report = nullptr;
    Document* document = nullptr;
    PageFlow* flow = nullptr;
    TextMeasurer* measurer = nullptr;
    NumberSymbols symbols;
    bool counting = false;            // first of two passes: pages are laid out, not drawn
    bool draws = true;                // off: no page is drawn in any pass (observeReport)
    BandObserver* observer = nullptr; // told of the bands of the last pass
    QDateTime printTime;
    int pageCount = 0; // known in the second of two passes
    // The sections printing now, the report's first and sub-reports inside
    // it after, whose headings a new page repeats.
    std::vector<SectionRun*> runs;
    bool repeating = false; // bands printing again at the top of a page
    // The rows of the bands whose sub-reports print now, innermost last.
    std::vector<RowSpan> enclosing;
};

class RenderContext {
public:
    RenderContext(PassState& pass, DataSource* source) : pass_(&pass), source_(source) {}

    bool counting() const { return pass_->counting; }
    bool draws() const { return pass_->draws && !pass_->counting; }
    const NumberSymbols& symbols() const { return pass_->symbols; }
    DataSource* source() const { return source_; }
    const Report& report() const { return *pass_->report; }
    TextMeasurer& measurer() const { return *pass_->measurer; }
    Document& document() const { return *pass_->document; }
    Page& page() const;
    int pageNumber() const;
    int pageCount() const { return pass_->pageCount; }
    const QDateTime& printTime() const { return pass_->printTime; }
    PassState& pass() const { return *pass_; }

private:
    PassState* pass_;
    DataSource* source_;
};

} // namespace korva::report
