/*
 * Builds pages as flat item lists and keeps finished ones compressed. The add functions round
 * millimetre geometry to hundredths and append texts to one buffer per page, which items address
 * by offset and length. Document::appendPage() packs a page into bytes, and Document::page()
 * unpacks it on request through a small cache. Styles and images live in the document and are
 * named by index, so a page can be drawn only with the document that issued its indexes.
 */
#include "report_engine/display_list.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zlib.h>
#include <stdexcept>

namespace korva::report {

namespace {

// Rounds to the nearest hundredth and clamps to what 16 bits hold: 12.346 mm gives 1235, a
// negative position gives 0, and anything past 655.35 mm gives 65535.
std::uint16_t hundredths(double mm)
{
    return static_cast<std::uint16_t>(std::clamp(std::lround(mm * 100.0), 0L, 65535L));
}

// Incremented before use, so the first document gets 1; StyleSlot relies on 0 meaning no document.
std::uint64_t lastDocumentId = 0;

} // namespace

Document::Document(const PageSetup& setup) : id_(++lastDocumentId), setup_(setup) {}

QString Page::text(const DisplayItem& item) const
{
    // The sum is widened to qsizetype so that it cannot wrap in 32 bits. An item whose range lies
    // past this page's text, for example one from another page, reads as empty.
    if (item.kind != ItemKind::Text || qsizetype(item.payload) + item.length > text_.size())
        return {};
    return QString(text_.constData() + item.payload, item.length);
}

QStringView Page::textView(const DisplayItem& item) const
{
    if (item.kind != ItemKind::Text || qsizetype(item.payload) + item.length > text_.size())
        return {};
    return QStringView(text_).sliced(item.payload, item.length);
}

QRectF Page::rectMm(const DisplayItem& item)
{
    return QRectF(item.x / 100.0, item.y / 100.0, item.w / 100.0, item.h / 100.0);
}

void Page::add(const QRectF& mm, ItemKind kind, std::uint32_t payload, std::uint16_t length, std::uint16_t style,
               bool checked)
{
    // The edges are rounded, not the width: two boxes meeting at 10.006 mm both get the edge 1001,
    // with no gap or overlap between them. The right and bottom edges must not lie before the left
    // and top ones, or the unsigned differences would wrap.
    const std::uint16_t x = hundredths(mm.left());
    const std::uint16_t y = hundredths(mm.top());
    items_.push_back({x, y, std::uint16_t(hundredths(mm.right()) - x), std::uint16_t(hundredths(mm.bottom()) - y),
                      payload, length, style, kind, std::uint8_t(checked ? 1 : 0)});
}

void Page::addText(const QRectF& mm, QStringView text, std::uint16_t style)
{
    // Item lengths have 16 bits, so a longer text is cut to its first 65535 units.
    const auto length = std::uint16_t(std::min<qsizetype>(text.size(), 65535));
    const auto offset = std::uint32_t(text_.size());
    text_.append(text.first(length));
    add(mm, ItemKind::Text, offset, length, style, false);
}

void Page::addLine(QPointF from, QPointF to, std::uint16_t style)
{
    add(QRectF(from, to).normalized(), ItemKind::Line, 0, 0, style, false);
}

void Page::addBox(const QRectF& mm, std::uint16_t style) { add(mm, ItemKind::Box, 0, 0, style, false); }

void Page::addImage(const QRectF& mm, std::uint32_t image) { add(mm, ItemKind::Image, image, 0, 0, false); }

void Page::addCheckBox(const QRectF& mm, bool checked, std::uint16_t style)
{
    add(mm, ItemKind::CheckBox, 0, 0, style, checked);
}

// Drops what was added since the mark, which must come from this page. The minimum keeps resize()
// from growing the lists with blank entries when the page is already shorter than the mark.
void Page::truncate(const Mark& m)
{
    items_.resize(std::min(items_.size(), m.items));
    text_.truncate(m.text);
    lines_.resize(std::min(lines_.size(), m.bands));
}

const LineRows* Page::lineRowsAt(double yMm) const
{
    const auto y = std::lround(yMm * 100.0);
    // Searching backwards lets the last printed strip win. A strip includes its top but not its
    // bottom: one from 1000 to 1500 holds 10.00 mm and 14.99 mm, while 15.00 mm belongs to the
    // next.
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (y >= it->top && y < it->bottom)
            return &*it;
    return nullptr;
}

std::size_t Page::memoryUsage() const
{
    return sizeof(Page) + items_.capacity() * sizeof(DisplayItem) + std::size_t(text_.capacity()) * sizeof(QChar) +
           lines_.capacity() * sizeof(LineRows);
}

namespace {

// Precedes the columns in the raw bytes; its counts tell unpack() where each column ends. Numbers
// are copied in the machine's own byte order, so packed pages suit the running program, not
// exchange between machines.
struct PackedHeader {
    std::int32_t number;
    std::uint32_t items;
    std::uint32_t textLength;
    std::uint32_t bands;
};

constexpr int kCompression = 1; // fast; a statement page still shrinks about fivefold
constexpr std::size_t kUnpackedKept = 4;

} // namespace

// Items are written field by field (all x, then all y, ...), with y and the
// text offsets as differences from the item before: columns of a statement
// repeat, so zlib then finds long runs.
QByteArray Page::pack() const
{
    const PackedHeader header{number_, std::uint32_t(items_.size()), std::uint32_t(text_.size()),
                              std::uint32_t(lines_.size())};
    // Work buffers reused from page to page, so that each kept page costs one
    // allocation of its final size and the heap stays compact.
    thread_local QByteArray raw;
    thread_local std::vector<unsigned char> compressed;
    raw.clear();
    raw.reserve(qsizetype(sizeof header + items_.size() * sizeof(DisplayItem) + lines_.size() * sizeof(LineRows)) +
                text_.size() * 2);
    raw.append(reinterpret_cast<const char*>(&header), sizeof header);
    // Appends one field of every item. The order of these calls is the format: a field added to
    // DisplayItem needs a column here, a read at the same place in unpack(), and its bytes in
    // itemBytes.
    auto column = [&](auto field) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const auto v = field(i);
            raw.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
    };
    column([&](std::size_t i) { return items_[i].x; });
    // The difference wraps modulo 65536 when an item lies higher than the one before: 500 after
    // 800 is stored as 65236, and unpack() gets 65236 + 800 = 66036, which is 500 again in 16
    // bits.
    column([&](std::size_t i) { return std::uint16_t(items_[i].y - (i ? items_[i - 1].y : 0)); });
    column([&](std::size_t i) { return items_[i].w; });
    column([&](std::size_t i) { return items_[i].h; });
    column([&](std::size_t i) { return std::uint32_t(items_[i].payload - (i ? items_[i - 1].payload : 0)); });
    column([&](std::size_t i) { return items_[i].length; });
    column([&](std::size_t i) { return items_[i].style; });
    column([&](std::size_t i) { return items_[i].kind; });
    column([&](std::size_t i) { return items_[i].checked; });
    raw.append(reinterpret_cast<const char*>(text_.constData()), text_.size() * qsizetype(sizeof(QChar)));
    if (!lines_.empty())
        raw.append(reinterpret_cast<const char*>(lines_.data()), qsizetype(lines_.size() * sizeof(LineRows)));
    // compressBound() gives the worst case, since the result can exceed the input. compress2()
    // then replaces size with the real length, and just that many bytes are copied below.
    uLongf size = compressBound(uLong(raw.size()));
    compressed.resize(size);
    if (compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()),
                  kCompression) != Z_OK)
        throw std::runtime_error("Falha ao guardar a página do relatório");
    // The raw length goes in front because uncompress() must be told how large a buffer to fill.
    const std::uint32_t rawSize = std::uint32_t(raw.size());
    QByteArray packed(qsizetype(sizeof rawSize + size), Qt::Uninitialized);
    std::memcpy(packed.data(), &rawSize, sizeof rawSize);
    std::memcpy(packed.data() + sizeof rawSize, compressed.data(), size);
    return packed;
}

Page Page::unpack(const QByteArray& packed)
{
    std::uint32_t rawSize = 0;
    if (packed.size() < qsizetype(sizeof rawSize))
        throw std::runtime_error("Página do relatório corrompida");
    std::memcpy(&rawSize, packed.constData(), sizeof rawSize);
    QByteArray raw(qsizetype(rawSize), Qt::Uninitialized);
    // On entry the room available, on return the bytes produced; a stream that yields fewer than
    // announced is rejected.
    uLongf size = rawSize;
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.constData() + sizeof rawSize),
                   uLong(packed.size() - qsizetype(sizeof rawSize))) != Z_OK ||
        size != rawSize)
        throw std::runtime_error("Página do relatório corrompida");
    PackedHeader header{};
    if (raw.size() < qsizetype(sizeof header))
        throw std::runtime_error("Página do relatório corrompida");
    std::memcpy(&header, raw.constData(), sizeof header);
    // Bytes per item as packed, 18 in all. It is not sizeof(DisplayItem), because the columns
    // leave out the struct's padding.
    constexpr std::size_t itemBytes = 2 * 4 + 4 + 2 + 2 + 1 + 1;
    // The reads below advance without bounds checks, so the total must match exactly first. Two
    // items, five characters and no bands need 16 + 36 + 10 = 62 bytes.
    if (raw.size() != qsizetype(sizeof header + header.items * itemBytes + header.textLength * 2ULL +
                                header.bands * sizeof(LineRows)))
        throw std::runtime_error("Página do relatório corrompida");
    Page page(header.number);
    page.items_.resize(header.items);
    const char* at = raw.constData() + sizeof header;
    // The sample argument just supplies the column's type. Values are copied with memcpy because a
    // column need not start at an aligned address.
    auto read = [&](auto sample, auto store) {
        for (std::size_t i = 0; i < header.items; ++i) {
            decltype(sample) v;
            std::memcpy(&v, at, sizeof v);
            at += sizeof v;
            store(i, v);
        }
    };
    auto& items = page.items_;
    read(std::uint16_t(), [&](std::size_t i, std::uint16_t v) { items[i].x = v; });
    // Rows must be restored in ascending order: each difference is added to the y just rebuilt for
    // the previous item. Payloads work the same way.
    read(std::uint16_t(),
         [&](std::size_t i, std::uint16_t v) { items[i].y = std::uint16_t(v + (i ? items[i - 1].y : 0)); });
    read(std::uint16_t(), [&](std::size_t i, std::uint16_t v) { items[i].w = v; });
    read(std::uint16_t(), [&](std::size_t i, std::uint16_t v) { items[i].h = v; });
    read(std::uint32_t(),
         [&](std::size_t i, std::uint32_t v) { items[i].payload = v + (i ? items[i - 1].payload : 0); });
    read(std::uint16_t(), [&](std::size_t i, std::uint16_t v) { items[i].length = v; });
    read(std::uint16_t(), [&](std::size_t i, std::uint16_t v) { items[i].style = v; });
    read(ItemKind(), [&](std::size_t i, ItemKind v) { items[i].kind = v; });
    read(std::uint8_t(), [&](std::size_t i, std::uint8_t v) { items[i].checked = v; });
    page.text_ = QString(reinterpret_cast<const QChar*>(at), qsizetype(header.textLength));
    at += header.textLength * 2ULL;
    page.lines_.resize(header.bands);
    if (header.bands)
        std::memcpy(page.lines_.data(), at, header.bands * sizeof(LineRows));
    return page;
}

std::uint16_t Document::styleIndex(const Style& style)
{
    auto it = styleIndex_.constFind(style);
    if (it != styleIndex_.constEnd())
        return *it;
    // Indexes have 16 bits, so 65535 is the last one usable. Styles are appended and not removed,
    // which keeps the indexes held by items and StyleSlot valid.
    if (styles_.size() >= 65536)
        throw std::length_error("Relatório com estilos demais");
    const auto index = std::uint16_t(styles_.size());
    styles_.push_back(style);
    styleIndex_.insert(style, index);
    return index;
}

std::uint32_t Document::imageIndex(const QImage& image)
{
    // The cache key identifies shared image data, not equal pixels: copies of one QImage share an
    // entry, while the same picture loaded twice is stored twice.
    auto it = imageIndex_.constFind(image.cacheKey());
    if (it != imageIndex_.constEnd())
        return *it;
    const auto index = std::uint32_t(images_.size());
    images_.push_back(image);
    imageIndex_.insert(image.cacheKey(), index);
    return index;
}

// Packing takes a snapshot, so later changes to the caller's page do not reach the document.
void Document::appendPage(const Page& page) { pages_.push_back(page.pack()); }

// Keeps the most recently used pages unpacked, oldest first: with 3, 4, 5, 6 cached, asking for 4
// leaves 3, 5, 6, 4, and asking for 7 then drops 3. A dropped page lives on while a caller holds
// its pointer. Although const, this reorders the cache, so calls from several threads need a lock
// outside.
std::shared_ptr<const Page> Document::page(int index) const
{
    auto it = std::find_if(unpacked_.begin(), unpacked_.end(), [index](const auto& p) { return p.first == index; });
    if (it != unpacked_.end()) {
        std::rotate(it, it + 1, unpacked_.end());
        return unpacked_.back().second;
    }
    // A negative index turns into a huge unsigned one, so at() throws for it as well.
    auto page = std::make_shared<const Page>(Page::unpack(pages_.at(std::size_t(index))));
    if (unpacked_.size() >= kUnpackedKept)
        unpacked_.erase(unpacked_.begin());
    unpacked_.emplace_back(index, page);
    return page;
}

// Counts packed and unpacked pages by reserved capacity; styles and images are left out.
std::size_t Document::memoryUsage() const
{
    std::size_t total = sizeof(Document) + pages_.capacity() * sizeof(QByteArray);
    for (const QByteArray& p : pages_)
        total += std::size_t(p.capacity());
    for (const auto& [index, page] : unpacked_)
        total += page->memoryUsage();
    return total;
}

QStringList Document::texts(int pageIndex) const
{
    QStringList out;
    const auto p = page(pageIndex);
    for (const DisplayItem& item : p->items())
        if (item.kind == ItemKind::Text)
            out << QString(p->text(item));
    return out;
}

} // namespace korva::report
