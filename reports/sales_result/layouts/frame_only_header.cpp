/*
 * Builds pages of their own at the end of a statement and switches the page header between its
 * full and its cut form. addOwnPages hangs a sub-report on the summary and returns its title band;
 * addSection adds titled groups inside such a sub-report. FrameOnlyHeader keeps the header's state
 * between hide() and restore(), which must be called as a pair.
 */
#include "reports/sales_result/layouts/frame_only_header.h"

namespace korva {

namespace {

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr double kWidth = 297.0 - 2 * 6.35;

} // namespace

OwnPages addOwnPages(report::Report& layout, report::DataSource* source, const QString& title,
                     std::function<void()> beforePrint)
{
    report::Band& summary = layout.summary();
    // Placed at the summary's present height, so it starts below what the summary's height covers
    // when this is called.
    report::SubReport& page = summary.addSubReport({0, summary.height(), kWidth, 0}, source);
    page.setBeforePrint(std::move(beforePrint));
    report::Group& pages = page.addGroup(QStringLiteral("PAGINA"));
    pages.setStartNewPage(true);
    pages.setRepeatHeader(true);
    report::Band& band = pages.header();
    band.setHeight(11.0);
    band.addBox({0, 0.5, kWidth, 5.0}, kSilver);
    band.addLabel({1.9, 1.0, 160, 4.0}, title, report::Font::arial(9).bolded());
    return {&page, &band};
}

report::Band& addSection(report::SubReport& page, const QString& breakField, const QString& titleField)
{
    report::Group& section = page.addGroup(breakField);
    section.setRepeatHeader(true);
    report::Band& heading = section.header();
    heading.setHeight(10.0);
    heading.addBox({0, 0.5, kWidth, 4.5}, kSilver);
    heading.addField({1.9, 0.9, 160, 3.8}, titleField, report::Font::arial(8).bolded());
    return heading;
}

FrameOnlyHeader::FrameOnlyHeader(report::Report& layout, std::size_t extrasFrom, double frameHeight)
    : layout_(layout), headerHeight_(layout.pageHeader().height()), frameHeight_(frameHeight)
{
    const auto& items = layout.pageHeader().items();
    // The pointers are borrowed: the header's items must outlive this object, and items added
    // later are not among those hidden.
    for (std::size_t i = extrasFrom; i < items.size(); ++i)
        extras_.push_back(items[i].get());
}

void FrameOnlyHeader::hide()
{
    // A second hide() would otherwise record the headings as hidden, and restore() would then
    // leave them so.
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
