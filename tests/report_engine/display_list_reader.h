#pragma once
// Reading generated pages in tests: the text items with their page, place
// (mm on the paper) and look.

#include "report_engine/display_list.h"
#include "report_engine/memory_data_source.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

// Readable QStrings in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korva::report::test {

struct PlacedText {
    int page; // 1-based
    QRectF rect;
    QString text;
    Style style;
};

inline std::vector<PlacedText> placedTexts(const Document& document)
{
    std::vector<PlacedText> out;
    for (int i = 0; i < document.pageCount(); ++i) {
        const auto page = document.page(i);
        for (const DisplayItem& item : page->items())
            if (item.kind == ItemKind::Text)
                out.push_back(
                    {page->number(), Page::rectMm(item), QString(page->text(item)), document.style(item.style)});
    }
    return out;
}

// Every placement of `text`, in printing order.
inline std::vector<PlacedText> find(const Document& document, const QString& text)
{
    std::vector<PlacedText> out;
    for (PlacedText& t : placedTexts(document))
        if (t.text == text)
            out.push_back(std::move(t));
    return out;
}

inline std::optional<PlacedText> findOne(const Document& document, const QString& text)
{
    auto all = find(document, text);
    return all.size() == 1 ? std::optional(all.front()) : std::nullopt;
}

// Texts of every page in order, one string per page, separated by " | ".
inline QStringList pageTexts(const Document& document)
{
    QStringList out;
    for (int i = 0; i < document.pageCount(); ++i)
        out << document.texts(i).join(QStringLiteral(" | "));
    return out;
}

inline std::vector<DisplayItem> itemsOfKind(const Document& document, int pageIndex, ItemKind kind)
{
    std::vector<DisplayItem> out;
    for (const DisplayItem& item : document.page(pageIndex)->items())
        if (item.kind == kind)
            out.push_back(item);
    return out;
}

// Rows of (name, value) tables: one field per column.
inline MemoryDataSource rows(const QStringList& fields, const std::vector<std::vector<Value>>& values)
{
    MemoryDataSource source(fields);
    for (const auto& row : values)
        source.addRow(row);
    return source;
}

} // namespace korva::report::test
