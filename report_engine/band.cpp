/*
 * Builds the items of a band and answers questions about them. The typed add functions construct
 * an item and pass it to the common add, which gives the band ownership and returns a reference
 * for further setup. Sub-reports are also listed separately, and the searches use that list to go
 * down into nested sections.
 */
#include "report_engine/band.h"

#include "report_engine/group.h"
#include "report_engine/section.h"

namespace korva::report {

Label& Band::addLabel(const RectMm& at, const QString& text, const Font& font, Align align)
{
    return add(std::make_unique<Label>(at, text, font, align));
}

FieldText& Band::addField(const RectMm& at, const QString& field, const Font& font, Align align, const QString& format)
{
    return add(std::make_unique<FieldText>(at, field, font, align, format));
}

VariableText& Band::addVariable(const RectMm& at, const QString& variable, const Font& font, Align align,
                                const QString& format)
{
    return add(std::make_unique<VariableText>(at, variable, font, align, format));
}

CalcText& Band::addCalc(const RectMm& at, Aggregate function, const QString& field, const Font& font, Align align,
                        const QString& format)
{
    auto& calc = add(std::make_unique<CalcText>(at, function, field, font, align, format));
    // Ties the sum to the group this band was built with, so the group must be right when the band
    // is constructed.
    calc.setResetGroup(group_);
    return calc;
}

SystemText& Band::addSystem(const RectMm& at, SystemValue what, const Font& font, Align align, const QString& format)
{
    return add(std::make_unique<SystemText>(at, what, font, align, format));
}

LineItem& Band::addHorizontalLine(double left, double top, double width, const Pen& pen)
{
    // The rectangle has no height, so the direction is passed explicitly; the pen is kept apart
    // from the geometry.
    return add(std::make_unique<LineItem>(RectMm{left, top, width, 0}, LineItem::Direction::Horizontal, pen));
}

LineItem& Band::addVerticalLine(double left, double top, double height, const Pen& pen)
{
    return add(std::make_unique<LineItem>(RectMm{left, top, 0, height}, LineItem::Direction::Vertical, pen));
}

BoxItem& Band::addBox(const RectMm& at, const QColor& fill, std::optional<Pen> border)
{
    return add(std::make_unique<BoxItem>(at, fill, std::move(border)));
}

ImageItem& Band::addImage(const RectMm& at, const QImage& image) { return add(std::make_unique<ImageItem>(at, image)); }

CheckBoxItem& Band::addCheckBox(const RectMm& at, bool checked)
{
    return add(std::make_unique<CheckBoxItem>(at, checked));
}

SubReport& Band::addSubReport(const RectMm& at, DataSource* source)
{
    return add(std::make_unique<SubReport>(at, source));
}

// Looks at the item's real type, so a sub-report passed directly to the add template is listed as
// well. The listed pointer does not own; it stays valid because items_ holds the object by
// unique_ptr, and growth of that vector moves only the pointers.
void Band::noteAdded(Item& item)
{
    if (auto* sub = dynamic_cast<SubReport*>(&item))
        subReports_.push_back(sub);
}

// The band's own items, the sub-reports themselves included, are compared before any sub-report is
// entered. With duplicate names, an item here therefore wins over a nested one, whatever the order
// of adding. Gives null when nothing matches.
Item* Band::findItem(QStringView name) const
{
    for (const auto& item : items_)
        if (item->name() == name)
            return item.get();
    for (SubReport* sub : subReports_)
        if (Item* found = sub->findItem(name))
            return found;
    return nullptr;
}

// Only the two system values that need the total count; hidden items are included, since
// visibility is not checked.
bool Band::printsPageCount() const
{
    for (const auto& item : items_)
        if (const auto* system = dynamic_cast<const SystemText*>(item.get()))
            if (system->what() == SystemValue::PageCount || system->what() == SystemValue::PageOfPages)
                return true;
    for (const SubReport* sub : subReports_)
        if (sub->printsPageCount())
            return true;
    return false;
}

} // namespace korva::report
