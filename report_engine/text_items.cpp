/*
 * Turns text items into display items on the current page. Each subclass supplies text(), and the
 * base class adds the suffix for repeated bands, then either elides the text to one line or wraps
 * it. For a stretching item, printHeight leaves its wrapped lines for the next render, so the two
 * calls work as a pair and the text must not change between them.
 */
#include "report_engine/text_items.h"

#include "report_engine/display_list.h"
#include "report_engine/render_context.h"
#include "report_engine/report.h"
#include "report_engine/text_measurer.h"

#include <algorithm>
#include <utility>

namespace korva::report {

namespace {
constexpr double kEpsilon = 1e-6;
}

std::uint16_t TextItem::styleIndex(RenderContext& context) const
{
    return style_.index(context.document(), [this] {
        Style style;
        style.font = font_;
        style.align = align_;
        return style;
    });
}

// Drops characters from the end until the rest, without outer blanks, fits together with the
// ellipsis. When nothing fits, the ellipsis alone is returned, even if it is wider than the box.
QString TextItem::elided(TextMeasurer& measurer, const QString& text) const
{
    const double room = geometry().width;
    if (measurer.width(font_, text) <= room)
        return text;
    const QString ellipsis = QStringLiteral("…");
    qsizetype keep = text.size();
    while (keep > 0 && measurer.width(font_, QStringView(text).first(keep).trimmed().toString() + ellipsis) > room)
        --keep;
    return QStringView(text).first(keep).trimmed().toString() + ellipsis;
}

QString TextItem::printedText(RenderContext& context) const
{
    return context.pass().repeating ? text(context) + repeatedSuffix_ : text(context);
}

double TextItem::printHeight(RenderContext& context) const
{
    if (!stretch_)
        return geometry().height;
    TextMeasurer& measurer = context.measurer();
    // The lines are kept so that render prints exactly the ones this height was computed for.
    lines_ = measurer.wrap(font_, printedText(context), geometry().width);
    linesReady_ = true;
    return std::max(geometry().height, double(lines_.size()) * measurer.lineHeight(font_));
}

void TextItem::render(RenderContext& context, QPointF origin) const
{
    // Taking the flag down at once makes the lines good for one render only. A later render
    // without a new printHeight wraps again, since the text may have changed by then.
    const bool prepared = std::exchange(linesReady_, false);
    if (!wordWrap_ && !stretch_) {
        const QString t = elide_ ? elided(context.measurer(), printedText(context)) : printedText(context);
        if (!t.isEmpty())
            context.page().addText(placed(origin), t, styleIndex(context));
        return;
    }
    TextMeasurer& measurer = context.measurer();
    const QStringList lines = prepared ? lines_ : measurer.wrap(font_, printedText(context), geometry().width);
    const double lineHeight = measurer.lineHeight(font_);
    const QRectF box = placed(origin);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = box.top() + double(i) * lineHeight;
        // In a box 10 mm high with lines of 4 mm, lines start at 0, 4 and 8, and the one at 12 is
        // dropped. The first line prints however low the box is. The epsilon keeps rounding from
        // letting in a line that starts right at the bottom edge.
        if (!stretch_ && i > 0 && top >= box.bottom() - kEpsilon)
            break;
        // An empty line adds no item but still takes its height, because the top is computed from
        // the index.
        if (!lines[i].isEmpty())
            context.page().addText(QRectF(box.left(), top, box.width(), lineHeight), lines[i], styleIndex(context));
    }
}

Value FieldText::value(RenderContext& context) const
{
    // The item's own source wins over that of the context; with neither, the value is null.
    const DataSource* source = source_ ? source_ : context.source();
    return source ? field_.read(*source) : Value();
}

QString FieldText::text(RenderContext& context) const
{
    return formatValue(value(context), format_, context.symbols());
}

Value VariableText::value(RenderContext& context) const { return context.report().variable(variable_); }

QString VariableText::text(RenderContext& context) const
{
    return formatValue(value(context), format_, context.symbols());
}

SystemText::SystemText(const RectMm& geometry, SystemValue what, const Font& font, Align align, const QString& format)
    : TextItem(geometry, font, align), what_(what),
      format_(format.isEmpty() && what == SystemValue::PrintDateTime ? QStringLiteral("dd/mm/yyyy hh:nn") : format)
{
}

QString SystemText::text(RenderContext& context) const
{
    const int count = context.pageCount();
    switch (what_) {
    case SystemValue::PageNumber: return formatValue(Value::integer(context.pageNumber()), format_, context.symbols());
    case SystemValue::PageCount:
        // A count of 0 means the total is not known yet, so nothing is printed rather than a wrong
        // figure.
        return count > 0 ? formatValue(Value::integer(count), format_, context.symbols()) : QString();
    case SystemValue::PageOfPages:
        return count > 0 ? QStringLiteral("Página %1 de %2").arg(context.pageNumber()).arg(count)
                         : QStringLiteral("Página %1").arg(context.pageNumber());
    case SystemValue::PrintDateTime: return format_.formatDateTime(context.printTime());
    }
    return {};
}

} // namespace korva::report
