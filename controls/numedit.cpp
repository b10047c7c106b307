#include "controls/numedit.h"

#include "controls/beep.h"
#include "controls/numeric_keys.h"
#include "controls/numeric_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <optional>

namespace korva {

namespace {

// QLineEdit's own inner margins around its text (qlineedit_p.h).
constexpr int lineEditHorizontalMargin = 2;
constexpr int lineEditVerticalMargin = 1;

constexpr int maxDecimals = 255;

// The character a key types, as the key filter sees it: clipboard keys and
// Backspace as their control characters; nothing for keys that type nothing.
std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy))
        return numeric_key::copy;
    if (event.matches(QKeySequence::Paste))
        return numeric_key::paste;
    if (event.matches(QKeySequence::Cut))
        return numeric_key::cut;
    const bool commandModifier = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (commandModifier)
        return std::nullopt;
    if (event.key() == Qt::Key_Backspace)
        return numeric_key::backspace;
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return std::nullopt;
    // Several characters at once are never a digit or a separator.
    return text.size() == 1 ? text.front() : QChar(QChar::ReplacementCharacter);
}

QChar decimalSeparator() { return NumberSymbols::of().decimal; }

// Focus that moves because the window lost or regained the activation, or a
// popup opened, is not the user leaving the control.
bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(editForm(0.0, m_decimals, decimalSeparator()));
}

double TNumEdit::value() const { return parseNumericText(text(), decimalSeparator()); }

void TNumEdit::setValue(double value)
{
    setText(editForm(value, m_decimals, decimalSeparator()));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    const double current = value();
    m_decimals = std::clamp(decimals, 0, maxDecimals);
    setValue(current);
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    update();
}

QString TNumEdit::shownText() const
{
    if (hasFocus())
        return text();
    const NumberSymbols symbols = NumberSymbols::of();
    return m_showSeparator ? displayForm(value(), m_decimals, symbols) : editForm(value(), m_decimals, symbols.decimal);
}

void TNumEdit::keepFocus()
{
    if (m_inExitHandlers) {
        m_keepFocusRequested = true;
        return;
    }
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

// --- keys -------------------------------------------------------------------

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QChar> typed = typedCharacter(*event);
    if (typed && !isReadOnly())
        filterTypedKey(event, *typed);
    else
        QLineEdit::keyPressEvent(event); // navigation, Delete, Enter, Tab, undo...
}

void TNumEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text committed by an input method is typed through the same filter.
    const QString committed = event->commitString();
    for (const QChar c : committed) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&typed);
    }
    event->accept();
}

void TNumEdit::filterTypedKey(QKeyEvent* event, QChar typed)
{
    NumericEditState state{text(), hasSelectedText() ? selectionStart() : cursorPosition(), int(selectionLength())};
    QChar key = typed;
    const KeyVerdict verdict = filterNumericKey(state, key, m_decimals, decimalSeparator());
    switch (verdict) {
    case KeyVerdict::Refuse:
        beep();
        event->accept();
        return;
    case KeyVerdict::Swallow:
        applyEditState(state);
        event->accept();
        return;
    case KeyVerdict::Insert:
        if (state.text != text())
            applyEditState(state);
        break;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), QString(key), event->isAutoRepeat(),
                       ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TNumEdit::applyEditState(const NumericEditState& state)
{
    if (state.text != text()) {
        selectAll();
        insert(state.text); // one user edit, so undo and textEdited() see it
    }
    setCursorPosition(state.selectionStart);
}

// --- focus ------------------------------------------------------------------

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    const bool backFromSwitch = m_focusState == FocusState::Parked && isWindowSwitch(event->reason());
    if (m_focusState == FocusState::Inside || backFromSwitch) {
        m_focusState = FocusState::Inside;
        QLineEdit::focusInEvent(event);
        return;
    }
    const QString edit = editForm(value(), m_decimals, decimalSeparator());
    if (text() != edit)
        setText(edit);
    QLineEdit::focusInEvent(event);
    selectAll();
    m_focusState = FocusState::Inside;
    m_focusedByMouse = event->reason() == Qt::MouseFocusReason;
    emit entered();
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_focusState != FocusState::Inside) {
        QLineEdit::focusOutEvent(event); // a focus-out we never had the focus-in for
        return;
    }
    if (isWindowSwitch(event->reason())) {
        m_focusState = FocusState::Parked;
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (m_inExitHandlers) {
        m_leftDuringHandlers = true; // a handler sent the focus elsewhere
        leave(event);
        return;
    }
    runExit(event);
}

// The focus has already moved to `target`; it is taken back without events so
// that the checks and handlers run while this control holds the focus, as the
// window expects, and handed on only when they let it go.
void TNumEdit::runExit(QFocusEvent* event)
{
    const QPointer<QWidget> target = QApplication::focusWidget();
    if (target)
        setFocus(Qt::NoFocusReason);
    if (!target || QApplication::focusWidget() != this) {
        leave(event); // hidden, disabled or focus cleared: nothing to hold on to
        return;
    }

    if (!inRange()) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange))) {
            if (!emitExitSignal(&TNumEdit::outOfRange))
                return;
        } else {
            beep();
        }
        selectAll();
        return;
    }

    m_keepFocusRequested = false;
    if (!emitExitSignal(&TNumEdit::exited))
        return;
    if (m_keepFocusRequested) {
        selectAll();
        return;
    }
    // Still the window's focus widget, even while a handler's dialog has
    // taken the activation away: hand the focus on. With the window active
    // Qt then sends the target its focus-in; otherwise it arrives when the
    // window is active again.
    if (window()->focusWidget() == this) {
        if (!target || !target->isVisible() || !target->isEnabled())
            return; // nowhere to go: the focus stays here
        target->setFocus(Qt::NoFocusReason);
    }
    leave(event);
}

bool TNumEdit::emitExitSignal(void (TNumEdit::*signal)())
{
    const QPointer<TNumEdit> self(this);
    m_leftDuringHandlers = false;
    m_inExitHandlers = true;
    (this->*signal)();
    if (!self)
        return false;
    m_inExitHandlers = false;
    return !m_leftDuringHandlers;
}

void TNumEdit::leave(QFocusEvent* event)
{
    m_focusState = FocusState::Outside;
    m_focusedByMouse = false;
    QLineEdit::focusOutEvent(event);
    update();
}

bool TNumEdit::inRange() const
{
    if (m_minValue == 0.0 && m_maxValue == 0.0)
        return true;
    const double current = value();
    return current >= m_minValue && current <= m_maxValue;
}

// --- mouse ------------------------------------------------------------------

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    // The click that brought the focus selects all once it is complete.
    m_selectAllOnRelease = m_focusedByMouse && event->button() == Qt::LeftButton;
    m_focusedByMouse = false;
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAllOnRelease && event->button() == Qt::LeftButton && hasFocus())
        selectAll();
    m_selectAllOnRelease = false;
}

// --- painting ---------------------------------------------------------------

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // The rectangle QLineEdit paints its text in, so that nothing jumps on focus.
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(lineEditHorizontalMargin, lineEditVerticalMargin, -lineEditHorizontalMargin, -lineEditVerticalMargin);

    Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setClipRect(area);
    painter.setPen(palette().color(group, QPalette::Text));
    painter.drawText(area, int(align | Qt::TextSingleLine), shownText());
}

} // namespace korva
