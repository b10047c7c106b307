#pragma once
// The page viewer: shows one generated page at a zoom, with navigation and a
// status text, and prints. Generation runs in slices of the event loop, so
// the first page shows while later pages are still being made.

#include "report_engine/display_list.h"

#include <QAbstractScrollArea>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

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

    // Total lines (traced bands, display_list.h): a click selects the one
    // under the mouse, a double click or Enter on the selected one opens it
    // (lineActivated), Up and Down select the one before or after on the
    // page. Elsewhere a click clears the selection and a double click does
    // nothing.
    std::optional<LineRows> lineAt(QPoint viewportPos) const;
    const std::optional<LineRows>& selectedLine() const { return selected_; }
    // The point of the viewport where a height on the shown page lies, at
    // the page's horizontal middle.
    QPoint viewportPointAt(double yMm) const;

signals:
    void pageChanged();
    void statusChanged();
    void generationFinished();
    // `yMm`: the height on the page that was clicked (the strip's top for
    // Enter), for a band that prints several lines.
    void lineActivated(const korva::report::LineRows& line, double yMm);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF paperRect() const; // the shown page in viewport pixels
    double yMmAt(QPoint viewportPos) const;
    void select(std::optional<LineRows> line, double yMm);
    void selectNeighbour(int step);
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
    int wanted_ = 0;                   // a page asked for before it was made; -1 the last
    std::optional<LineRows> selected_; // on the page shown
    double selectedY_ = 0;             // where it was clicked, mm
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
    QString status_;
};

} // namespace korva::report
