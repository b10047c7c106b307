#pragma once
// The page viewer: shows one generated page at a zoom, with navigation and a
// status text, and prints. Generation runs in slices of the event loop, so
// the first page shows while later pages are still being made.

#include "report/display_list.h"

#include <QAbstractScrollArea>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace korva::report {

class Generation;
class Report;

class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percentage };

    static constexpr int kGap = 30; // pixels around the page

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report to show; the viewer does not own it. Drops the pages of the
    // previous one.
    void setReport(Report* report);
    Report* report() const { return report_; }

    // Starts generating the report's pages; returns at once.
    void generate();
    bool isGenerating() const { return generation_ != nullptr; }
    // Generates what is left now, keeping the status up to date.
    void finishGeneration();

    const Document* document() const { return document_.get(); }
    int pageCount() const { return document_ ? document_->pageCount() : 0; }
    // The page shown, 1-based; 0 while none is.
    int absolutePageNo() const { return page_; }

    void firstPage();
    void priorPage();
    void nextPage();
    // While pages are still being made, the last page shows once they are all done.
    void lastPage();
    // Pages not made yet show as soon as they are; numbers past the end
    // show the last page.
    void gotoPage(int page);

    QString statusText() const { return status_; }

    Zoom zoomSetting() const { return zoom_; }
    void setZoomSetting(Zoom zoom);
    // The zoom in percent of the paper's real size; setting it selects
    // Zoom::Percentage.
    int zoomPercentage() const;
    void setZoomPercentage(int percent);
    double pixelsPerMm() const;

    // Finishes the pages, asks the print dialog, prints. False when cancelled.
    bool print();

    // Where generation errors go (the window's exception handler); without
    // one they are logged.
    void setErrorHandler(std::function<void(const std::exception&)> handler) { errorHandler_ = std::move(handler); }
    void setSlice(std::chrono::milliseconds slice) { slice_ = slice; }

signals:
    void pageChanged();
    void statusChanged();
    void generationFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pump();
    // One slice of generation; false when it failed.
    bool runSlice();
    void afterSlice();
    void fail(const std::exception& error);
    void showPage(int page);
    void setStatus(const QString& text);
    void updateStatus();
    void updateScrollBars();
    QSizeF pageSizePx() const;
    PageSetup paper() const;

    Report* report_ = nullptr;
    std::unique_ptr<Generation> generation_;
    std::shared_ptr<Document> document_;
    std::function<void(const std::exception&)> errorHandler_;
    std::chrono::milliseconds slice_{40};
    int page_ = 0;
    int wanted_ = 0; // a page asked for before it was made; -1 the last
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
    QString status_;
};

} // namespace korva::report
