#pragma once
// Leaving the focused field before a toolbar action: the field's exit check
// runs (a filter field validates itself there) and may refuse.

class QWidget;

namespace korva {

// Takes the focus away from the focused control of `window`; nothing visible
// receives it. Returns false when the control kept the focus (its exit check
// refused), true otherwise, also when nothing had the focus.
bool leaveFocusedField(QWidget* window);

} // namespace korva
