#pragma once
// Items that print a text: a fixed label, a field of a data source, a report
// variable, a system value (page number, print date). Each has a font, an
// alignment and, when asked, word wrap within its box or a box that grows
// with its lines (and its band with it).

#include "report_engine/display_list.h"
#include "report_engine/field_ref.h"
#include "report_engine/item.h"
#include "report_engine/style.h"
#include "report_engine/value_text.h"

#include <QStringList>

#include <cstdint>

namespace korva::report {

class DataSource;
class TextMeasurer;

class TextItem : public Item {
public:
    TextItem(const RectMm& geometry, const Font& font, Align align) : Item(geometry), font_(font), align_(align) {}

    const Font& font() const { return font_; }
    void setFont(const Font& font)
    {
        font_ = font;
        style_.invalidate();
    }
    Align alignment() const { return align_; }
    void setAlignment(Align align)
    {
        align_ = align;
        style_.invalidate();
    }
    bool wordWrap() const { return wordWrap_; }
    // Lines beyond the first start inside the box or are not printed.
    TextItem& setWordWrap(bool on)
    {
        wordWrap_ = on;
        return *this;
    }
    // The box grows to hold every line; its band grows with it.
    TextItem& setStretch(bool on)
    {
        stretch_ = on;
        return *this;
    }
    // A text wider than its box is cut at the box with "…" (a name; never
    // for a figure, which rather shrinks: page_fit.h).
    TextItem& setElide(bool on)
    {
        elide_ = on;
        return *this;
    }

    // Added to the text when its band prints again at the top of a page its
    // group or section continues onto: " (continuação)" after a date.
    TextItem& setSuffixWhenRepeated(const QString& suffix)
    {
        repeatedSuffix_ = suffix;
        return *this;
    }

    // The text as it prints at this moment.
    virtual QString text(RenderContext& context) const = 0;

    bool stretches() const override { return stretch_; }
    double printHeight(RenderContext& context) const override;
    void render(RenderContext& context, QPointF origin) const override;

private:
    std::uint16_t styleIndex(RenderContext& context) const;
    QString printedText(RenderContext& context) const;
    QString elided(TextMeasurer& measurer, const QString& text) const;

    Font font_;
    Align align_;
    bool wordWrap_ = false;
    bool stretch_ = false;
    bool elide_ = false;
    QString repeatedSuffix_;
    StyleSlot style_;
    mutable bool linesReady_ = false; // set by printHeight for the next render
    mutable QStringList lines_;
};

class Label : public TextItem {
public:
    Label(const RectMm& geometry, const QString& text, const Font& font, Align align)
        : TextItem(geometry, font, align), text_(text)
    {
    }
    const QString& caption() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    QString text(RenderContext&) const override { return text_; }

private:
    QString text_;
};

// A field of the section's data source, or of another source given here.
class FieldText : public TextItem {
public:
    FieldText(const RectMm& geometry, const QString& field, const Font& font, Align align, const QString& format)
        : TextItem(geometry, font, align), field_(field), format_(format)
    {
    }

    const QString& field() const { return field_.name(); }
    void setField(const QString& field) { field_ = FieldRef(field); }
    FieldText& setFormat(const QString& format)
    {
        format_ = DisplayFormat(format);
        return *this;
    }
    const DisplayFormat& format() const { return format_; }
    FieldText& setDataSource(DataSource* source)
    {
        source_ = source;
        return *this;
    }
    DataSource* dataSource() const { return source_; }

    Value value(RenderContext& context) const;
    QString text(RenderContext& context) const override;

private:
    FieldRef field_;
    DisplayFormat format_;
    DataSource* source_ = nullptr;
};

// A report variable (Report::setVariable), set by before-print steps.
class VariableText : public TextItem {
public:
    VariableText(const RectMm& geometry, const QString& variable, const Font& font, Align align, const QString& format)
        : TextItem(geometry, font, align), variable_(variable), format_(format)
    {
    }
    const QString& variable() const { return variable_; }
    VariableText& setFormat(const QString& format)
    {
        format_ = DisplayFormat(format);
        return *this;
    }
    const DisplayFormat& format() const { return format_; }
    Value value(RenderContext& context) const;
    QString text(RenderContext& context) const override;

private:
    QString variable_;
    DisplayFormat format_;
};

enum class SystemValue {
    PageNumber,
    PageCount,    // known with two passes; empty with one
    PageOfPages,  // "Página N de M" with two passes, "Página N" with one
    PrintDateTime // when generation started; format "dd/mm/yyyy hh:nn" unless given
};

class SystemText : public TextItem {
public:
    SystemText(const RectMm& geometry, SystemValue what, const Font& font, Align align, const QString& format);
    SystemValue what() const { return what_; }
    QString text(RenderContext& context) const override;

private:
    SystemValue what_;
    DisplayFormat format_;
};

} // namespace korva::report
