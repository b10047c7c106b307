/*
 * Draws a page's items in list order, scaling hundredths of a millimetre to device pixels. Texts
 * are placed by the measurer's widths and ascent, or by Qt when the face can't be read.
 * currentFont_ remembers which style's font and pen the painter holds, so that a run of texts in
 * one style sets them once; a routine that changes the pen puts it back to -1. Fonts are cached
 * per style for one document and scale, so a change of either needs a new PagePainter.
 */
#include "report_engine/page_painter.h"

#include <QPaintDevice>

#include <stdexcept>

namespace korva::report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

int alignmentFlags(Align align)
{
    const int h = align == Align::Right ? Qt::AlignRight : align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
}

} // namespace

PagePainter::PagePainter(QPainter& painter, const Document& document, double pixelsPerMm, QPointF offset)
    : painter_(painter), document_(document), scale_(pixelsPerMm / 100.0), offset_(offset)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // Makes a point 1/72 inch of paper whatever dpi the device reports: at 96 dpi and 7.56 pixels
    // per mm (twice 96 / 25.4) the factor is 2.
    pointScale_ = 25.4 * pixelsPerMm / (dpi > 0 ? dpi : 72);
}

QRectF PagePainter::toDevice(const DisplayItem& item) const
{
    return QRectF(offset_.x() + item.x * scale_, offset_.y() + item.y * scale_, item.w * scale_, item.h * scale_);
}

const QFont& PagePainter::fontFor(std::uint16_t style)
{
    auto it = fonts_.find(style);
    if (it == fonts_.end()) {
        const Font& font = document_.style(style).font;
        it = fonts_.insert(style, toQFont(font, font.size * pointScale_));
    }
    return *it;
}

QPen PagePainter::penFor(const Style& style) const
{
    if (!style.hasPen)
        return Qt::NoPen;
    QPen pen(style.pen.color);
    // Points to millimetres to pixels: 1 pt is 0.353 mm, or 1.41 pixels at 4 pixels per mm.
    pen.setWidthF(style.pen.width * kMmPerPoint * scale_ * 100.0);
    pen.setStyle(style.pen.style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PagePainter::paint(const Page& page)
{
    // The restore() that ended the page before gave the caller's font and pen back, so the
    // remembered style no longer holds.
    currentFont_ = -1;
    painter_.save();
    for (const DisplayItem& item : page.items()) {
        switch (item.kind) {
        case ItemKind::Text: paintText(page, item); break;
        case ItemKind::Line: paintLine(item); break;
        case ItemKind::Box: paintBox(item); break;
        case ItemKind::Image: painter_.drawImage(toDevice(item), document_.image(item.payload)); break;
        case ItemKind::CheckBox: paintCheckBox(item); break;
        }
    }
    painter_.restore();
}

// A face that cannot be read (generation refuses a missing one, but a file
// may be unreadable) is left to Qt's own matching rather than throw in a
// paint event.
bool PagePainter::measurable(std::uint16_t style)
{
    auto it = measurable_.find(style);
    if (it == measurable_.end()) {
        bool ok = true;
        try {
            // The ascent itself is dropped; the call only shows whether the face loads. The answer
            // is kept, so a bad face is tried once per style.
            measurer_.ascent(document_.style(style).font);
        } catch (const std::runtime_error&) {
            ok = false;
        }
        it = measurable_.insert(style, ok);
    }
    return *it;
}

void PagePainter::paintText(const Page& page, const DisplayItem& item)
{
    const Style& style = document_.style(item.style);
    if (currentFont_ != item.style) {
        painter_.setFont(fontFor(item.style));
        painter_.setPen(style.font.color);
        currentFont_ = item.style;
    }
    const QString text = page.text(item);
    if (!measurable(item.style)) {
        painter_.drawText(toDevice(item), alignmentFlags(style.align), text);
        return;
    }
    // At the engine's place (the font tables' widths and ascent), so that every
    // device aligns a text where the PDF does.
    const QRectF r = Page::rectMm(item);
    double left = r.left();
    // In a box from 20, 50 wide, a centred text of 30 starts at 30, and one of 60 at 15, running
    // out evenly on both sides.
    if (style.align != Align::Left) {
        const double width = measurer_.width(style.font, text);
        left = style.align == Align::Right ? r.right() - width : r.left() + (r.width() - width) / 2;
    }
    // drawText() at a point takes the baseline, not the top of the text.
    const double baseline = r.top() + measurer_.ascent(style.font);
    painter_.drawText(QPointF(offset_.x() + left * scale_ * 100.0, offset_.y() + baseline * scale_ * 100.0), text);
}

void PagePainter::paintLine(const DisplayItem& item)
{
    painter_.setPen(penFor(document_.style(item.style)));
    currentFont_ = -1;
    const QRectF r = toDevice(item);
    painter_.drawLine(r.topLeft(), r.bottomRight());
}

void PagePainter::paintBox(const DisplayItem& item)
{
    const Style& style = document_.style(item.style);
    painter_.setPen(penFor(style));
    currentFont_ = -1;
    painter_.setBrush(style.fill.isValid() ? QBrush(style.fill) : QBrush(Qt::NoBrush));
    painter_.drawRect(toDevice(item));
    painter_.setBrush(Qt::NoBrush);
}

void PagePainter::paintCheckBox(const DisplayItem& item)
{
    const Style& style = document_.style(item.style);
    const QRectF r = toDevice(item);
    const double side = std::min(r.width(), r.height());
    // A square of the shorter side, at the left and centred in height: an item 4 wide and 10 high
    // gives a side of 4, starting 3 below the top.
    const QRectF box(r.left(), r.top() + (r.height() - side) / 2, side, side);
    painter_.setPen(penFor(style));
    currentFont_ = -1;
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
    if (item.checked) {
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        painter_.drawPolyline(QList<QPointF>{a, b, c});
    }
}

} // namespace korva::report
