#include "controls/numeric_keys.h"

#include "controls/numeric_text.h"

#include <algorithm>
#include <optional>

namespace korva {

namespace {

// A step either decides the key's fate or lets it go on to the next step.
using StepResult = std::optional<KeyVerdict>;

struct KeyContext {
    NumericEditState& state;
    QChar& key;
    int decimals;
    QChar separator;

    [[nodiscard]] bool wholeTextSelected() const { return state.selectionLength == state.text.size(); }
    [[nodiscard]] bool nothingSelected() const { return state.selectionLength == 0; }
    [[nodiscard]] double value() const { return parseNumericText(state.text, separator); }

    void placeCaret(qsizetype caret)
    {
        state.selectionStart = int(std::clamp<qsizetype>(caret, 0, state.text.size()));
        state.selectionLength = 0;
    }
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

StepResult filterCharacter(KeyContext& k)
{
    if (k.key == u',' || k.key == u'.')
        k.key = k.separator;
    const bool allowed = isDigit(k.key) || k.key == u'-' || k.key == k.separator || k.key == numeric_key::backspace ||
                         k.key == numeric_key::copy || k.key == numeric_key::paste || k.key == numeric_key::cut;
    if (!allowed)
        return KeyVerdict::Refuse;
    // Nothing may be typed in front of the minus sign.
    if (k.value() < 0 && k.state.selectionStart == 0 && k.nothingSelected() && k.key != u'-')
        return KeyVerdict::Refuse;
    if (k.key == k.separator && k.decimals == 0)
        return KeyVerdict::Refuse;
    return std::nullopt;
}

StepResult toggleSign(KeyContext& k)
{
    if (k.key != u'-' || k.wholeTextSelected())
        return std::nullopt;
    const double value = k.value();
    const qsizetype oldLength = k.state.text.size();
    if (value < 0)
        k.state.text.remove(0, 1);
    else if (value > 0)
        k.state.text.prepend(u'-');
    // The caret stays in front of the same digit.
    k.placeCaret(k.state.selectionStart + (k.state.text.size() - oldLength));
    return KeyVerdict::Swallow;
}

StepResult placeSeparator(KeyContext& k)
{
    if (k.key != k.separator || k.wholeTextSelected())
        return std::nullopt;
    const qsizetype existing = k.state.text.indexOf(k.separator);
    if (existing >= 0) {
        k.placeCaret(existing + 1);
        return KeyVerdict::Swallow;
    }
    // At most `decimals` digits may follow the separator once it is in.
    const qsizetype caret = k.state.selectionStart;
    if (caret + k.decimals < k.state.text.size()) {
        k.state.text.truncate(caret + k.decimals);
        k.placeCaret(caret);
    }
    return std::nullopt;
}

StepResult keepDecimalPlaces(KeyContext& k)
{
    const qsizetype separator = k.state.text.indexOf(k.separator);
    const qsizetype caret = k.state.selectionStart;
    const bool decimalsFull =
        separator >= 0 && caret > separator && k.nothingSelected() && k.state.text.size() - separator - 1 >= k.decimals;
    // Backspace, copy and cut add no character, so they never push a digit out.
    const bool addsCharacter =
        k.key != numeric_key::backspace && k.key != numeric_key::copy && k.key != numeric_key::cut;
    if (!decimalsFull || !addsCharacter)
        return std::nullopt;
    if (caret == k.state.text.size())
        return KeyVerdict::Refuse;
    k.state.text.chop(1); // the new digit pushes the last one out
    return std::nullopt;
}

} // namespace

KeyVerdict filterNumericKey(NumericEditState& state, QChar& key, int decimals, QChar decimalSeparator)
{
    KeyContext context{state, key, decimals, decimalSeparator};
    for (const auto step : {filterCharacter, toggleSign, placeSeparator, keepDecimalPlaces}) {
        if (const StepResult verdict = step(context))
            return *verdict;
    }
    return KeyVerdict::Insert;
}

} // namespace korva
