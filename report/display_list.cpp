/*
 * Stores generated pages as compact lists of drawing items. Positions are 16-bit hundredths of a
 * millimetre; an item's payload is an offset into the page's single text buffer, or an image's
 * index in the document. Styles and images are kept once per document and referred to by index, so
 * a page can be read only together with its document.
 */
#include "report/display_list.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korva::report {

namespace {

std::uint16_t hundredths(double mm)
{
    // Anything outside 0 to 655.35 mm is pinned to the nearest limit; 12.34 mm is stored as 1234.
    return static_cast<std::uint16_t>(std::clamp(std::lround(mm * 100.0), 0L, 65535L));
}

std::uint64_t lastDocumentId = 0;

} // namespace

Document::Document(const PageSetup& setup) : id_(++lastDocumentId), setup_(setup) {}

QString Page::text(const DisplayItem& item) const
{
    if (item.kind != ItemKind::Text)
        return {};
    // The string points into the page's buffer without copying, so it is valid only while the page
    // lives and its text is unchanged.
    return QString::fromRawData(text_.constData() + item.payload, item.length);
}

QRectF Page::rectMm(const DisplayItem& item)
{
    return QRectF(item.x / 100.0, item.y / 100.0, item.w / 100.0, item.h / 100.0);
}

void Page::add(const QRectF& mm, ItemKind kind, std::uint32_t payload, std::uint16_t length,
               std::uint16_t style, bool checked)
{
    const std::uint16_t x = hundredths(mm.left());
    const std::uint16_t y = hundredths(mm.top());
    // The size is the difference of the rounded edges, so boxes that touch still touch once
    // stored. From 10.004 to 20.008 mm gives 1000 to 2001, width 1001; rounding the width alone
    // would give 1000 and leave a gap.
    items_.push_back({x, y, std::uint16_t(hundredths(mm.right()) - x), std::uint16_t(hundredths(mm.bottom()) - y),
                      payload, length, style, kind, std::uint8_t(checked ? 1 : 0)});
}

void Page::addText(const QRectF& mm, QStringView text, std::uint16_t style)
{
    const auto length = std::uint16_t(std::min<qsizetype>(text.size(), 65535));
    // Taken before the append, since the old end of the buffer is where this text begins.
    const auto offset = std::uint32_t(text_.size());
    text_.append(text.first(length));
    add(mm, ItemKind::Text, offset, length, style, false);
}

void Page::addLine(QPointF from, QPointF to, std::uint16_t style)
{
    // Without normalising, a line drawn leftwards or upwards would have a negative extent, which
    // wraps in 16 bits.
    add(QRectF(from, to).normalized(), ItemKind::Line, 0, 0, style, false);
}

void Page::addBox(const QRectF& mm, std::uint16_t style)
{
    add(mm, ItemKind::Box, 0, 0, style, false);
}

void Page::addImage(const QRectF& mm, std::uint32_t image)
{
    add(mm, ItemKind::Image, image, 0, 0, false);
}

void Page::addCheckBox(const QRectF& mm, bool checked, std::uint16_t style)
{
    add(mm, ItemKind::CheckBox, 0, 0, style, checked);
}

void Page::truncate(const Mark& m)
{
    // Items and text go back together, because the items kept hold offsets into the text kept. The
    // minimum stops a mark beyond the end from growing the list.
    items_.resize(std::min(items_.size(), m.items));
    text_.truncate(m.text);
}

std::size_t Page::memoryUsage() const
{
    return sizeof(Page) + items_.capacity() * sizeof(DisplayItem) + std::size_t(text_.capacity()) * sizeof(QChar);
}

void Page::squeeze()
{
    items_.shrink_to_fit();
    text_.squeeze();
}

std::uint16_t Document::styleIndex(const Style& style)
{
    auto it = styleIndex_.constFind(style);
    if (it != styleIndex_.constEnd())
        return *it;
    // Indexes are 16 bits wide, so 65535 is the last one that fits.
    if (styles_.size() >= 65536)
        throw std::length_error("Relatório com estilos demais");
    const auto index = std::uint16_t(styles_.size());
    styles_.push_back(style);
    styleIndex_.insert(style, index);
    return index;
}

std::uint32_t Document::imageIndex(const QImage& image)
{
    // The key is shared by copies of one image, not by equal pixels: the same picture loaded twice
    // is stored twice.
    auto it = imageIndex_.constFind(image.cacheKey());
    if (it != imageIndex_.constEnd())
        return *it;
    const auto index = std::uint32_t(images_.size());
    images_.push_back(image);
    imageIndex_.insert(image.cacheKey(), index);
    return index;
}

void Document::appendPage(Page&& page)
{
    page.squeeze();
    pages_.push_back(std::move(page));
}

std::size_t Document::memoryUsage() const
{
    std::size_t total = sizeof(Document) + pages_.capacity() * sizeof(Page);
    // The capacity above already counts each stored page's own size, so it is subtracted here.
    // Styles and images are not included.
    for (const Page& p : pages_)
        total += p.memoryUsage() - sizeof(Page);
    return total;
}

QStringList Document::texts(int pageIndex) const
{
    QStringList out;
    const Page& p = page(pageIndex);
    for (const DisplayItem& item : p.items())
        if (item.kind == ItemKind::Text)
            out << QString(p.text(item));
    return out;
}

} // namespace korva::report
