#pragma once

#include <QLineEdit>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace korva {

struct NumericEditState;

// Single-line edit for numbers, used by every code and amount field.
//
// The text is the only state: value() reads it, setValue() writes its edit
// form (fixed decimals, no grouping). Typing is filtered so that the text
// stays a number with at most decimals() places; "-" toggles the sign. While
// the control has no focus it paints the display form (grouped by
// thousands when showSeparator()). Separators come from QLocale().
//
// Focus: entering rewrites the text in edit form, selects all and emits
// entered(). Leaving runs the range check (minValue() == maxValue() == 0 means
// no range) while the control still holds the focus:
//   - out of range: outOfRange() is emitted (a beep when nothing is
//     connected), all text is selected and the focus stays here;
//   - in range: exited() is emitted; its handlers may show messages or move
//     the focus elsewhere, and may call keepFocus() to refuse the change.
//     Only then does the focus reach the widget it was going to.
// Window switches, popups and modal dialogs do not count as leaving.
// To refuse from an exited() handler call keepFocus(): setFocus() does nothing
// there, since the control already holds the focus. Use exited(), not
// QLineEdit::editingFinished(), which also fires on Enter and refused exits.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)

public:
    // Two decimals, right-aligned, thousands separators shown, text "0,00".
    explicit TNumEdit(QWidget* parent = nullptr);

    // The text read as a number: digits and the first decimal separator
    // count, anything else is skipped; a leading '-' makes it negative.
    [[nodiscard]] double value() const;
    // Writes the edit form of `value`; selects all when focused.
    void setValue(double value);

    [[nodiscard]] int decimals() const { return m_decimals; }
    // 0 to 255; rewrites the text with the new number of places.
    void setDecimals(int decimals);

    [[nodiscard]] double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    [[nodiscard]] double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }

    [[nodiscard]] bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // What the control paints: the raw text while focused, else the display
    // form of value() (the edit form when showSeparator() is false).
    [[nodiscard]] QString shownText() const;

    // From an exited() handler: refuse the focus change; once the handlers
    // have run, the focus stays here with all text selected. Elsewhere: take
    // the focus and select all.
    void keepFocus();

signals:
    // The focus came in from another widget of the window (not a window
    // switch, not the return after a failed exit).
    void entered();
    // The focus is leaving and the value passed the range check.
    void exited();
    // The focus tried to leave with a value outside [minValue, maxValue].
    void outOfRange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class FocusState {
        Outside,
        Inside,
        Parked, // the window lost the activation while we held its focus
    };

    void filterTypedKey(QKeyEvent* event, QChar typed);
    void applyEditState(const NumericEditState& state);
    void runExit(QFocusEvent* event);
    // Emits `signal` while the focus is held on the way out; false when a
    // handler destroyed the control or sent the focus elsewhere.
    [[nodiscard]] bool emitExitSignal(void (TNumEdit::*signal)());
    void leave(QFocusEvent* event);
    [[nodiscard]] bool inRange() const;

    int m_decimals = 2;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    bool m_showSeparator = true;

    FocusState m_focusState = FocusState::Outside;
    bool m_inExitHandlers = false;
    bool m_keepFocusRequested = false;
    bool m_leftDuringHandlers = false;
    bool m_focusedByMouse = false;
    bool m_selectAllOnRelease = false;
};

} // namespace korva
