#pragma once

// The key filter of the numeric edit, free of any widget: decides what a
// typed character does to the text before the edit inserts it.

#include <QChar>
#include <QString>

namespace korva {

// Control characters the filter lets through besides the printable ones.
namespace numeric_key {
inline constexpr QChar backspace{0x08};
inline constexpr QChar copy{0x03};
inline constexpr QChar paste{0x16};
inline constexpr QChar cut{0x18};
} // namespace numeric_key

// Text of the edit and its selection; with nothing selected, selectionStart
// is the caret.
struct NumericEditState {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};

enum class KeyVerdict {
    Refuse,  // beep and drop the key
    Swallow, // the filter did the key's work; drop the key
    Insert,  // let the edit process the (possibly replaced) key at the state's caret
};

// Runs a typed character through the four steps, in order: filter, minus
// toggle, decimal separator, full decimal places. `key` may come back
// replaced ("." and "," become `decimalSeparator`); `state` may come back
// with new text and caret (selection cleared), which the edit must take
// before it processes the key.
[[nodiscard]] KeyVerdict filterNumericKey(NumericEditState& state, QChar& key, int decimals, QChar decimalSeparator);

} // namespace korva
