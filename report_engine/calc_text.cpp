/*
 * Folds non-null detail values into a running sum and count, from which value() derives the
 * result: 7.5 and 2.5 have the mean 10 / 2 = 5. With a zero count, Mean is null instead of a
 * division.
 */
#include "report_engine/calc_text.h"

#include "report_engine/render_context.h"

namespace korva::report {

Value CalcText::value() const
{
    switch (function_) {
    case Aggregate::Sum: return Value::decimal(state_.sum);
    case Aggregate::Mean:
        return state_.count ? Value::decimal(state_.sum.divided(Decimal::fromInteger(state_.count))) : Value();
    case Aggregate::Count: return Value::integer(state_.count);
    }
    return {};
}

QString CalcText::text(RenderContext& context) const { return formatValue(value(), format_, context.symbols()); }

void CalcText::accumulate(const Value& value, const Decimal& number)
{
    if (value.isNull())
        return;
    if (function_ != Aggregate::Count)
        state_.sum += number;
    ++state_.count;
}

} // namespace korva::report
