/*
 * Owns the bands of a section and lists them in printing order. Searches go through the virtual
 * bands(), so in a report they cover the page header and footer too.
 */
#include "report_engine/section.h"

namespace korva::report {

Section::Section() : title_(this, nullptr), detail_(this, nullptr), summary_(this, nullptr) {}

Section::~Section() = default;

Group& Section::addGroup(const QString& breakField)
{
    // Each group has its own allocation, so the reference returned stays valid when later groups
    // make the vector grow.
    groups_.push_back(std::make_unique<Group>(this, breakField));
    return *groups_.back();
}

std::vector<Band*> Section::bands()
{
    std::vector<Band*> out{&title_};
    for (auto& g : groups_)
        out.push_back(&g->header());
    out.push_back(&detail_);
    // Footers run from the innermost out: groups A and B give header A, header B, detail, footer
    // B, footer A.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        out.push_back(&(*it)->footer());
    out.push_back(&summary_);
    return out;
}

Item* Section::findItem(QStringView name)
{
    for (Band* band : bands())
        if (Item* found = band->findItem(name))
            return found;
    return nullptr;
}

bool Section::printsPageCount() const
{
    // bands() only lists them.
    for (const Band* band : const_cast<Section*>(this)->bands())
        if (band->printsPageCount())
            return true;
    return false;
}

SubReport::SubReport(const RectMm& geometry, DataSource* source) : Item(geometry)
{
    setDataSource(source);
    setPrintWhenEmpty(false);
}

} // namespace korva::report
