#pragma once
// Generated pages as display lists: what to draw where, in millimetres from
// the top-left corner of the paper, with the texts already formatted. Devices
// paint them; tests read them. A page of a statement holds about a thousand
// items, so items are small: positions in hundredths of a millimetre, texts
// in one buffer per page, looks and images shared through the document.

#include "report_engine/document_info.h"
#include "report_engine/page_setup.h"
#include "report_engine/style.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace korva::report {

enum class ItemKind : std::uint8_t { Text, Line, Box, Image, CheckBox };

struct DisplayItem {
    std::uint16_t x, y, w, h; // 1/100 mm; a line runs from (x, y) to (x + w, y + h)
    std::uint32_t payload;    // text: offset in the page's text; image: index in the document
    std::uint16_t length;     // text: length in UTF-16 units
    std::uint16_t style;      // index in the document's styles
    ItemKind kind;
    std::uint8_t checked; // check box: 1 when ticked
};

// Which rows of its section's source a printed band sums (a total line),
// for finding them again from the page: where the band's strip lies, the
// name the layout gave the band (Band::setTraceId), and the source's row
// positions. A band inside a sub-report also carries the rows of the band
// that holds the sub-report (a date's returns under that date's footer).
struct LineRows {
    std::uint16_t top, bottom; // the strip, 1/100 mm from the paper's top
    std::uint16_t offset;  // 1/100 mm: where in the band the strip starts (a band with sub-reports prints in strips)
    std::uint16_t id;      // the band's trace id, never 0
    long long first, last; // source positions; last < first when the band sums none
    long long outerFirst, outerLast;

    bool empty() const { return last < first; }
    long long count() const { return empty() ? 0 : last - first + 1; }
    double offsetMm() const { return offset / 100.0; }
};

class Page {
public:
    explicit Page(int number = 0) : number_(number) {}

    int number() const { return number_; } // 1-based page number
    std::size_t size() const { return items_.size(); }
    const DisplayItem& item(std::size_t i) const { return items_[i]; }
    const std::vector<DisplayItem>& items() const { return items_; }
    // The text of a text item (empty for other kinds).
    QString text(const DisplayItem& item) const;
    QStringView textView(const DisplayItem& item) const; // valid until the page changes
    static QRectF rectMm(const DisplayItem& item);

    void addText(const QRectF& mm, QStringView text, std::uint16_t style);
    void addLine(QPointF fromMm, QPointF toMm, std::uint16_t style);
    void addBox(const QRectF& mm, std::uint16_t style);
    void addImage(const QRectF& mm, std::uint32_t image);
    void addCheckBox(const QRectF& mm, bool checked, std::uint16_t style);

    // Traced bands in printing order.
    const std::vector<LineRows>& lineRows() const { return lines_; }
    void addLineRows(const LineRows& rows) { lines_.push_back(rows); }
    // The traced band whose strip holds the height `yMm` (the last printed
    // when strips touch); null when none.
    const LineRows* lineRowsAt(double yMm) const;

    // Gives an item another look (a smaller font for a text that must fit).
    void restyle(std::size_t i, std::uint16_t style) { items_[i].style = style; }

    // Undo support for groups printed again on the next page.
    struct Mark {
        std::size_t items;
        qsizetype text;
        std::size_t bands;
    };
    Mark mark() const { return {items_.size(), text_.size(), lines_.size()}; }
    void truncate(const Mark& m);

    std::size_t memoryUsage() const;

    // A compact, compressed copy for keeping many pages, and back.
    QByteArray pack() const;
    static Page unpack(const QByteArray& packed);

private:
    void add(const QRectF& mm, ItemKind kind, std::uint32_t payload, std::uint16_t length, std::uint16_t style,
             bool checked);

    int number_;
    std::vector<DisplayItem> items_;
    QString text_;
    std::vector<LineRows> lines_;
};

// The pages of one generation with the looks and images they share. Pages
// are kept compressed (a statement page of a thousand items takes a few
// kilobytes) and unpacked when asked for; the last few stay unpacked.
class Document {
public:
    explicit Document(const PageSetup& setup);

    // Distinct for every document made in this process (items cache their
    // style index per document).
    std::uint64_t id() const { return id_; }

    const PageSetup& pageSetup() const { return setup_; }
    const DocumentInfo& info() const { return info_; }
    void setInfo(const DocumentInfo& info) { info_ = info; }
    int pageCount() const { return int(pages_.size()); }
    // Page `index` (0-based); throws std::out_of_range past the last.
    std::shared_ptr<const Page> page(int index) const;
    const Style& style(std::uint16_t index) const { return styles_[index]; }
    const QImage& image(std::uint32_t index) const { return images_.at(index); }

    // Index of an equal style, added when new; throws std::length_error past
    // 65,536 distinct styles.
    std::uint16_t styleIndex(const Style& style);
    std::uint32_t imageIndex(const QImage& image);
    void appendPage(const Page& page);

    std::size_t memoryUsage() const;

    // Texts of a page in drawing order, for tests and searches.
    QStringList texts(int pageIndex) const;

private:
    std::uint64_t id_;
    PageSetup setup_;
    DocumentInfo info_;
    std::vector<QByteArray> pages_;
    mutable std::vector<std::pair<int, std::shared_ptr<const Page>>> unpacked_; // most recent last
    std::vector<Style> styles_;
    QHash<Style, std::uint16_t> styleIndex_;
    std::vector<QImage> images_;
    QHash<qint64, std::uint32_t> imageIndex_;
};

// An item's index in the styles of the document it last printed into.
class StyleSlot {
public:
    // makeStyle() is called only when the document has no index yet.
    template <class MakeStyle> std::uint16_t index(Document& document, MakeStyle&& makeStyle) const
    {
        if (document_ != document.id()) {
            index_ = document.styleIndex(makeStyle());
            document_ = document.id();
        }
        return index_;
    }
    void invalidate() { document_ = 0; }

private:
    mutable std::uint64_t document_ = 0;
    mutable std::uint16_t index_ = 0;
};

} // namespace korva::report
