/*
 * Each render() shifts the item's box by the band's origin and records a line, box, image or check
 * box on the current page. Pens, fills and images go into the document, and the page entry refers
 * to them by index.
 */
#include "report_engine/graphic_items.h"

#include "report_engine/render_context.h"

namespace korva::report {

void LineItem::render(RenderContext& context, QPointF origin) const
{
    const QRectF box = placed(origin);
    const std::uint16_t style = style_.index(context.document(), [this] {
        Style s;
        s.pen = pen_;
        s.hasPen = true;
        return s;
    });
    // Only one side of the box matters: with origin (20, 100), an item at left 10, top 5, width 50
    // gives a horizontal line from (30, 105) to (80, 105), whatever its height.
    if (direction_ == Direction::Horizontal)
        context.page().addLine(box.topLeft(), box.topRight(), style);
    else
        context.page().addLine(box.topLeft(), box.bottomLeft(), style);
}

void BoxItem::render(RenderContext& context, QPointF origin) const
{
    // With neither fill nor border nothing is recorded, not even a style.
    if (!fill_.isValid() && !border_)
        return;
    const std::uint16_t style = style_.index(context.document(), [this] {
        Style s;
        s.fill = fill_;
        s.hasPen = border_.has_value();
        if (border_)
            s.pen = *border_;
        return s;
    });
    context.page().addBox(placed(origin), style);
}

bool ImageItem::setImageData(const QByteArray& encoded)
{
    image_ = QImage::fromData(encoded);
    return !image_.isNull();
}

void ImageItem::render(RenderContext& context, QPointF origin) const
{
    if (image_.isNull())
        return;
    QRectF box = placed(origin);
    if (keepAspect_) {
        // A 400x200 image in a 50x50 mm box becomes 50x25 and moves down 12.5 mm to stay centred.
        // Small images are enlarged the same way.
        const QSizeF fitted = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatio);
        box = QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    context.page().addImage(box, context.document().imageIndex(image_));
}

void CheckBoxItem::render(RenderContext& context, QPointF origin) const
{
    // The style is the same whether checked or not; checked_ goes to the page separately, so
    // setChecked has no style to invalidate.
    const std::uint16_t style = style_.index(context.document(), [] {
        Style s;
        s.hasPen = true;
        s.pen.width = 0.5;
        return s;
    });
    context.page().addCheckBox(placed(origin), checked_, style);
}

} // namespace korva::report
