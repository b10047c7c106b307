/*
 * Drives report generation from the event loop and shows one page of the growing document.
 * generate creates the Generation and queues pump, which runs one slice per timer event until
 * generation_ is empty. After each slice, afterSlice shows the first page or the one held in
 * wanted_, then refreshes the status. Navigation goes through gotoPage and showPage, which keep
 * page_ within the pages made and drop the selection when the page changes. Painting, mouse hits
 * and scroll ranges share pixelsPerMm and paperRect, so what is drawn and what is clicked agree.
 */
#include "report_engine/viewer.h"

#include "report_engine/generation.h"
#include "report_engine/page_painter.h"
#include "report_engine/printer_device.h"
#include "report_engine/report.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace korva::report {

namespace {

constexpr int kScrollStep = 20; // pixels per arrow press

// Uses the default locale, so large page numbers get its digit grouping.
QString number(int n) { return QLocale().toString(n); }

} // namespace

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because the header only declares Generation, and unique_ptr needs the complete type
// to delete it.
ReportViewer::~ReportViewer() = default;

void ReportViewer::setReport(Report* report)
{
    report_ = report;
    // A pump already queued finds generation_ empty and does nothing, so no timer has to be
    // cancelled.
    generation_.reset();
    document_.reset();
    page_ = 0;
    wanted_ = 0;
    selected_.reset();
    setStatus({});
    // With document_ gone, paper() answers with the new report's page setup, so this must come
    // after the resets.
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::generate()
{
    if (!report_)
        return;
    try {
        generation_ = std::make_unique<Generation>(*report_);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    // Ownership is shared, so the pages stay after generation_ is released at the end.
    document_ = generation_->document();
    page_ = 0;
    selected_.reset();
    updateStatus();
    // A zero timer runs the first slice from the event loop, after generate has returned.
    QTimer::singleShot(0, this, &ReportViewer::pump);
}

void ReportViewer::pump()
{
    // generation_ is tested again after the slice because afterSlice releases it when the last
    // page is done; that ends the chain of timers.
    if (generation_ && runSlice() && generation_)
        QTimer::singleShot(0, this, &ReportViewer::pump);
}

bool ReportViewer::runSlice()
{
    try {
        generation_->runFor(slice_);
    } catch (const std::exception& e) {
        fail(e);
        return false;
    }
    afterSlice();
    return true;
}

void ReportViewer::afterSlice()
{
    // Read before the release below. generation_ goes first so that updateStatus sees generation
    // as over and writes the final text.
    const bool done = generation_->finished();
    if (done)
        generation_.reset();
    const int count = pageCount();
    // Page 1 shows by itself only when no other page was asked for; a pending request keeps the
    // view empty until it can be met.
    if (page_ == 0 && count > 0 && wanted_ == 0)
        showPage(1);
    // The exchange clears wanted_ before showPage emits pageChanged, so a request made by a slot
    // is not wiped afterwards. With wanted_ 5 and 3 pages made, nothing happens yet; if generation
    // ends at 3, the branch below shows page 3.
    if (wanted_ > 0 && wanted_ <= count)
        showPage(std::exchange(wanted_, 0));
    else if (done && wanted_ != 0) {
        wanted_ = 0; // the last page, or a number past the end
        showPage(count);
    }
    updateStatus();
    if (done)
        emit generationFinished();
}

void ReportViewer::finishGeneration()
{
    // Events are processed between slices so the status can repaint, without user input that could
    // start something else midway. A queued pump may run in there and finish the work, hence the
    // test of generation_ on each round.
    while (generation_ && runSlice())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ReportViewer::fail(const std::exception& error)
{
    // Released before the handler runs, so isGenerating is already false there and the pump and
    // finishGeneration loops stop.
    generation_.reset();
    wanted_ = 0;
    setStatus(tr("Erro na geração do relatório"));
    if (errorHandler_)
        errorHandler_(error);
    else
        qWarning("Erro na geração do relatório: %s", error.what());
}

void ReportViewer::showPage(int page)
{
    const int count = pageCount();
    if (count == 0)
        return;
    // Pages are 1-based; numbers outside the range move to the nearest end. The early return below
    // means no repaint, signal or loss of selection when the page is already shown.
    page = std::clamp(page, 1, count);
    if (page == page_)
        return;
    page_ = page;
    selected_.reset();
    updateScrollBars();
    viewport()->update();
    updateStatus();
    emit pageChanged();
}

void ReportViewer::firstPage() { gotoPage(1); }

void ReportViewer::priorPage()
{
    if (page_ > 1)
        gotoPage(page_ - 1);
}

void ReportViewer::nextPage()
{
    if (page_ > 0)
        gotoPage(page_ + 1);
}

void ReportViewer::lastPage()
{
    // The last page is not known until generation ends, so the request waits in wanted_ as -1 and
    // afterSlice resolves it.
    if (generation_) {
        wanted_ = -1;
        updateStatus();
        return;
    }
    gotoPage(pageCount());
}

void ReportViewer::gotoPage(int page)
{
    // Only a page beyond those made has to wait. Going to an existing page cancels an earlier
    // request, so the view does not jump away later.
    if (generation_ && page > pageCount()) {
        wanted_ = page;
        updateStatus();
        return;
    }
    wanted_ = 0;
    showPage(page);
}

void ReportViewer::setStatus(const QString& text)
{
    // Called after every slice; unchanged text emits nothing.
    if (text == status_)
        return;
    status_ = text;
    emit statusChanged();
}

void ReportViewer::updateStatus()
{
    // Three texts while generating: a counting pass, pages being made with the total known, and
    // pages being made without it. Before any page shows, page_ is 0 and the text says 1.
    if (generation_) {
        const int done = generation_->pagesDone();
        if (generation_->counting())
            setStatus(tr("Calculando página %1...").arg(number(done + 1)));
        else if (generation_->pageCount() > 0)
            setStatus(tr("Página %1 de %2 - gerando página %3...")
                          .arg(number(std::max(page_, 1)), number(generation_->pageCount()), number(done + 1)));
        else
            setStatus(tr("Página %1 - gerando página %2...").arg(number(std::max(page_, 1)), number(done + 1)));
        return;
    }
    if (pageCount() > 0)
        setStatus(tr("Página %1 de %2").arg(number(page_), number(pageCount())));
}

void ReportViewer::setZoomSetting(Zoom zoom)
{
    zoom_ = zoom;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::setZoomPercentage(int percent)
{
    percent_ = std::clamp(percent, 1, 1000);
    setZoomSetting(Zoom::Percentage);
}

// Scale shared by painting, hit testing and scrolling. A 900-pixel viewport and 210 mm paper at
// PageWidth give (900 - 60) / 210 = 4 pixels per mm. The 0.01 floor keeps the scale positive when
// the viewport is narrower than the gaps, since yMmAt divides by it.
double ReportViewer::pixelsPerMm() const
{
    const PageSetup setup = paper();
    const double width = viewport()->width() - 2.0 * kGap;
    const double height = viewport()->height() - 2.0 * kGap;
    switch (zoom_) {
    case Zoom::PageWidth: return std::max(0.01, width / setup.width);
    case Zoom::WholePage: return std::max(0.01, std::min(width / setup.width, height / setup.height));
    case Zoom::Percentage: break;
    }
    return logicalDpiX() / 25.4 * percent_ / 100.0;
}

// The inverse of the Percentage case: 4 pixels per mm at 96 dpi is 4 * 25.4 / 96 * 100, shown as
// 106.
int ReportViewer::zoomPercentage() const { return int(std::lround(pixelsPerMm() * 25.4 / logicalDpiX() * 100.0)); }

PageSetup ReportViewer::paper() const
{
    if (document_)
        return document_->pageSetup(); // the paper the pages were made on
    return report_ ? report_->pageSetup() : PageSetup{};
}

QSizeF ReportViewer::pageSizePx() const
{
    const PageSetup setup = paper();
    const double ppm = pixelsPerMm();
    return QSizeF(setup.width * ppm, setup.height * ppm);
}

void ReportViewer::updateScrollBars()
{
    const QSizeF page = pageSizePx();
    const QSize area = viewport()->size();
    // The gap counts on both sides. A page 1000 pixels wide in a 900-pixel viewport gives 1060 -
    // 900 = 160 pixels to scroll.
    const int contentWidth = int(std::ceil(page.width())) + 2 * kGap;
    const int contentHeight = int(std::ceil(page.height())) + 2 * kGap;
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

QRectF ReportViewer::paperRect() const
{
    const QSizeF page = pageSizePx();
    // Room left after page and gaps, halved to centre a narrow page: 900 - 600 - 60 = 240 puts the
    // left edge at 30 + 120 = 150. A wider page makes it negative, and only the gap and the scroll
    // position count.
    const double spare = viewport()->width() - page.width() - 2.0 * kGap;
    const double left = kGap + std::max(0.0, spare / 2) - horizontalScrollBar()->value();
    const double top = kGap - verticalScrollBar()->value();
    return QRectF(left, top, page.width(), page.height());
}

void ReportViewer::paintEvent(QPaintEvent*)
{
    if (!document_ || page_ < 1 || page_ > document_->pageCount())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF paper = paperRect();
    // Order matters: the shadow lies under the paper, and the selection strip under the page's
    // contents, so the text stays readable.
    painter.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(paper, palette().color(QPalette::Base));
    if (selected_) {
        const double ppm = pixelsPerMm();
        QColor mark = palette().color(QPalette::Highlight);
        mark.setAlpha(60);
        // Line rows are in hundredths of a millimetre: a top of 1250 is 12.5 mm, or 50 pixels at 4
        // pixels per mm.
        painter.fillRect(QRectF(paper.left(), paper.top() + selected_->top / 100.0 * ppm, paper.width(),
                                (selected_->bottom - selected_->top) / 100.0 * ppm),
                         mark);
    }
    PagePainter(painter, *document_, pixelsPerMm(), paper.topLeft()).paint(*document_->page(page_ - 1));
}

std::optional<LineRows> ReportViewer::lineAt(QPoint viewportPos) const
{
    if (!document_ || page_ < 1 || page_ > document_->pageCount())
        return std::nullopt;
    const QRectF paper = paperRect();
    if (!paper.contains(viewportPos))
        return std::nullopt;
    // Returned as a copy, so the caller holds no pointer into the page.
    if (const LineRows* line = document_->page(page_ - 1)->lineRowsAt(yMmAt(viewportPos)))
        return *line;
    return std::nullopt;
}

double ReportViewer::yMmAt(QPoint viewportPos) const { return (viewportPos.y() - paperRect().top()) / pixelsPerMm(); }

QPoint ReportViewer::viewportPointAt(double yMm) const
{
    const QRectF paper = paperRect();
    return QPointF(paper.center().x(), paper.top() + yMm * pixelsPerMm()).toPoint();
}

void ReportViewer::select(std::optional<LineRows> line, double yMm)
{
    selected_ = line;
    selectedY_ = yMm;
    viewport()->update();
}

void ReportViewer::selectNeighbour(int step)
{
    if (!document_ || page_ < 1 || page_ > document_->pageCount())
        return;
    const auto page = document_->page(page_ - 1);
    std::vector<LineRows> lines = page->lineRows();
    // Strips without height cannot be seen, so the arrows skip them.
    std::erase_if(lines, [](const LineRows& l) { return l.bottom <= l.top; });
    // Sorted by height on the page, as the stored order need not follow it; lines with the same
    // top keep their stored order.
    std::stable_sort(lines.begin(), lines.end(), [](const LineRows& a, const LineRows& b) { return a.top < b.top; });
    if (lines.empty())
        return;
    // Matched by top and id together. With nothing selected no line matches, and Down starts at
    // the first line, Up at the last.
    auto current = std::find_if(lines.begin(), lines.end(), [this](const LineRows& l) {
        return selected_ && l.top == selected_->top && l.id == selected_->id;
    });
    const LineRows* next = nullptr;
    if (current == lines.end()) {
        next = step > 0 ? &lines.front() : &lines.back();
    } else {
        // Clamped, so Up on the first line gives -1, becomes 0 and selects the same line again.
        const auto index = std::clamp<std::ptrdiff_t>(current - lines.begin() + step, 0, std::ssize(lines) - 1);
        next = &lines[std::size_t(index)];
    }
    select(*next, next->top / 100.0);
}

void ReportViewer::mousePressEvent(QMouseEvent* event)
{
    // Outside a line lineAt gives nullopt, which clears the selection.
    if (event->button() == Qt::LeftButton)
        select(lineAt(event->position().toPoint()), yMmAt(event->position().toPoint()));
    QAbstractScrollArea::mousePressEvent(event);
}

void ReportViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<LineRows> line = lineAt(event->position().toPoint());
    const double yMm = yMmAt(event->position().toPoint());
    select(line, yMm);
    if (line)
        emit lineActivated(*line, yMm);
}

void ReportViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_) {
            // A copy, because the signal passes a reference and a slot may change selected_ while
            // it runs.
            const LineRows line = *selected_;
            emit lineActivated(line, selectedY_);
            return;
        }
        break;
    // Handled here and not passed on, so these keys move the selection instead of scrolling.
    case Qt::Key_Up: selectNeighbour(-1); return;
    case Qt::Key_Down: selectNeighbour(1); return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool ReportViewer::print()
{
    // Pages still to come are made first, so the dialog is offered the complete document.
    finishGeneration();
    if (!document_ || document_->pageCount() == 0)
        return false;
    return printWithDialog(*document_, this);
}

} // namespace korva::report
