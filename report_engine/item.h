#pragma once
// What a band holds. Positions are millimetres from the band's top-left
// corner (the left margin of the page).

#include <QPointF>
#include <QRectF>
#include <QString>

namespace korva::report {

class RenderContext;

struct RectMm {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

class Item {
public:
    explicit Item(const RectMm& geometry) : geometry_(geometry) {}
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    const RectMm& geometry() const { return geometry_; }
    void setGeometry(const RectMm& geometry) { geometry_ = geometry; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // A page header's column heading of the report's body: left off the
    // pages a section with headings of its own starts (Section::setOwnHeadings).
    bool isBodyHeading() const { return bodyHeading_; }
    void setBodyHeading(bool on) { bodyHeading_ = on; }
    // Free for the layout's own marks (an image already loaded, say).
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Engine side. A stretching item may need more height than designed;
    // printHeight() is asked before render() for the same printing.
    virtual bool stretches() const { return false; }
    virtual double printHeight(RenderContext&) const { return geometry_.height; }
    // Draws onto the current page; `origin` is the band's top-left corner on
    // the paper, in millimetres.
    virtual void render(RenderContext& context, QPointF origin) const = 0;

protected:
    QRectF placed(QPointF origin) const
    {
        return QRectF(origin.x() + geometry_.left, origin.y() + geometry_.top, geometry_.width, geometry_.height);
    }

private:
    RectMm geometry_;
    QString name_;
    bool visible_ = true;
    bool bodyHeading_ = false;
    int tag_ = 0;
};

} // namespace korva::report
