/*
 * Redraws an already laid out document onto a PDF, item by item, with positions converted from
 * millimetres to the writer's units. The layout work is thus outside its cost; what remains is
 * fonts, pens and painter calls.
 */
#include "straight_pages.h"

#include "report_engine/display_list.h"

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace bench {

using namespace korva::report;

void drawStraight(const Document& document, const QString& path)
{
    QPdfWriter writer(path);
    // With no margins the painter's origin is the corner of the paper, so positions need no
    // offset.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    // Device units per millimetre: at 1200 dpi about 47.24, so 10 mm is about 472 units.
    const double ppm = writer.resolution() / 25.4;
    auto px = [ppm](const QRectF& mm) {
        return QRectF(mm.left() * ppm, mm.top() * ppm, mm.width() * ppm, mm.height() * ppm);
    };
    // Fonts made once per look and set only when they change.
    QHash<std::uint16_t, QFont> fonts;
    // No 16-bit style number equals -1, so the first text always sets its font. The value carries
    // over from page to page, as the painter keeps its font.
    int current = -1;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        const auto page = document.page(i);
        for (const DisplayItem& item : page->items()) {
            const Style& style = document.style(item.style);
            const QRectF rect = Page::rectMm(item);
            switch (item.kind) {
            case ItemKind::Text: {
                if (current != item.style) {
                    auto f = fonts.find(item.style);
                    if (f == fonts.end()) {
                        QFont font(installedFamily(style.font.family));
                        font.setPointSizeF(style.font.size);
                        font.setBold(style.font.bold);
                        font.setItalic(style.font.italic);
                        f = fonts.insert(item.style, font);
                    }
                    painter.setFont(*f);
                    current = item.style;
                }
                const int h = style.align == Align::Right    ? Qt::AlignRight
                              : style.align == Align::Center ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
                // A text wider than its rectangle is drawn in full, not cut.
                painter.drawText(px(rect), h | Qt::AlignTop | Qt::TextDontClip, page->text(item));
                break;
            }
            case ItemKind::Line:
                // Pen widths are in points: 1 pt is 1/72 inch, about 16.7 units at 1200 dpi.
                painter.setPen(QPen(style.pen.color, style.pen.width / 72.0 * 25.4 * ppm));
                painter.drawLine(px(rect).topLeft(), px(rect).bottomRight());
                break;
            case ItemKind::Box: painter.fillRect(px(rect), style.fill); break;
            case ItemKind::Image: painter.drawImage(px(rect), document.image(item.payload)); break;
            case ItemKind::CheckBox: painter.drawRect(px(rect)); break;
            }
        }
    }
}

} // namespace bench
