#pragma once
// Items that draw: lines of a given weight, boxes with fill and border,
// images, check boxes.

#include "report_engine/display_list.h"
#include "report_engine/item.h"
#include "report_engine/style.h"

#include <QImage>

#include <optional>

namespace korva::report {

// A horizontal line along the top of its box, or a vertical one along its
// left side.
class LineItem : public Item {
public:
    enum class Direction { Horizontal, Vertical };
    LineItem(const RectMm& geometry, Direction direction, const Pen& pen)
        : Item(geometry), direction_(direction), pen_(pen)
    {
    }
    Direction direction() const { return direction_; }
    const Pen& pen() const { return pen_; }
    void setPen(const Pen& pen)
    {
        pen_ = pen;
        style_.invalidate();
    }
    void render(RenderContext& context, QPointF origin) const override;

private:
    Direction direction_;
    Pen pen_;
    StyleSlot style_;
};

// A rectangle filled with `fill` (none when invalid), with a border when given.
class BoxItem : public Item {
public:
    BoxItem(const RectMm& geometry, const QColor& fill, std::optional<Pen> border)
        : Item(geometry), fill_(fill), border_(std::move(border))
    {
    }
    const QColor& fill() const { return fill_; }
    void setFill(const QColor& fill)
    {
        fill_ = fill;
        style_.invalidate();
    }
    void render(RenderContext& context, QPointF origin) const override;

private:
    QColor fill_;
    std::optional<Pen> border_;
    StyleSlot style_;
};

// An image stretched to its box; with keepAspect, fitted and centred instead.
class ImageItem : public Item {
public:
    ImageItem(const RectMm& geometry, const QImage& image) : Item(geometry), image_(image) {}
    const QImage& image() const { return image_; }
    void setImage(const QImage& image) { image_ = image; }
    // An image file's bytes (PNG, JPEG, BMP...), as a database keeps a logo;
    // false, leaving the item empty, when they hold no image.
    bool setImageData(const QByteArray& encoded);
    ImageItem& setKeepAspect(bool on)
    {
        keepAspect_ = on;
        return *this;
    }
    void render(RenderContext& context, QPointF origin) const override;

private:
    QImage image_;
    bool keepAspect_ = false;
};

class CheckBoxItem : public Item {
public:
    CheckBoxItem(const RectMm& geometry, bool checked) : Item(geometry), checked_(checked) {}
    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    void render(RenderContext& context, QPointF origin) const override;

private:
    bool checked_;
    StyleSlot style_;
};

} // namespace korva::report
