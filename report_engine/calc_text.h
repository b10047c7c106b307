#pragma once
// A sum, mean or count of a field over the detail lines of a group or of the
// whole section, printed in a footer or summary. Sums are exact decimals.

#include "report_engine/text_items.h"

namespace korva::report {

class Group;

enum class Aggregate { Sum, Mean, Count };

class CalcText : public TextItem {
public:
    CalcText(const RectMm& geometry, Aggregate function, const QString& field, const Font& font, Align align,
             const QString& format)
        : TextItem(geometry, font, align), function_(function), field_(field), format_(format)
    {
    }

    Aggregate function() const { return function_; }
    const QString& field() const { return field_.name(); }
    CalcText& setFormat(const QString& format)
    {
        format_ = DisplayFormat(format);
        return *this;
    }
    const DisplayFormat& format() const { return format_; }
    // Lines are counted from the header of this group; null: from the start
    // of the section. Items made by a group's band start with that group.
    CalcText& setResetGroup(const Group* group)
    {
        resetGroup_ = group;
        return *this;
    }
    const Group* resetGroup() const { return resetGroup_; }

    // Sum: a decimal (0 with no lines); mean of the non-null values: a decimal,
    // null with none; count of the non-null values: an integer.
    Value value() const;
    QString text(RenderContext& context) const override;

    // Engine side.
    struct State {
        Decimal sum;
        long long count = 0;
    };
    void reset() { state_ = {}; }
    // Adds one line's value, read once for every calculation of that field.
    void accumulate(const Value& value, const Decimal& number);
    const FieldRef& fieldRef() const { return field_; }
    const State& state() const { return state_; }
    void restore(const State& state) { state_ = state; }

private:
    Aggregate function_;
    FieldRef field_;
    DisplayFormat format_;
    const Group* resetGroup_ = nullptr;
    State state_;
};

} // namespace korva::report
