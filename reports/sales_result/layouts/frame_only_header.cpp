#include "reports/sales_result/layouts/frame_only_header.h"

namespace korva {

FrameOnlyHeader::FrameOnlyHeader(report::Report& layout, std::size_t extrasFrom, double frameHeight)
    : layout_(layout), headerHeight_(layout.pageHeader().height()), frameHeight_(frameHeight)
{
    const auto& items = layout.pageHeader().items();
    for (std::size_t i = extrasFrom; i < items.size(); ++i)
        extras_.push_back(items[i].get());
}

void FrameOnlyHeader::hide()
{
    if (!hidden_) {
        shown_.clear();
        for (report::Item* item : extras_) {
            shown_.push_back(item->isVisible());
            item->setVisible(false);
        }
        headerHeight_ = layout_.pageHeader().height();
        hidden_ = true;
    }
    layout_.pageHeader().setHeight(frameHeight_);
}

void FrameOnlyHeader::restore()
{
    if (!hidden_)
        return;
    for (std::size_t i = 0; i < extras_.size(); ++i)
        extras_[i]->setVisible(shown_[i]);
    layout_.pageHeader().setHeight(headerHeight_);
    hidden_ = false;
}

} // namespace korva
