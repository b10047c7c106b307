/*
 * Puts the numeric edit in a real window with two neighbours, so that tests can move the focus
 * about and count what each widget received. A test calls show() first, since focus needs an
 * active window, then prepare() for the starting text and caret. The beep counter and the check
 * for windows left open stand apart from it.
 */
#include "numedit_fixture.h"

#include "controls/beep.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QVBoxLayout>

// The window is declared before the three pointers, so it exists when they are created as its
// children, and it deletes them.
NumEditWindow::NumEditWindow()
    : edit(new korva::TNumEdit(&window)), next(new QLineEdit(&window)), last(new korva::TNumEdit(&window))
{
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(next);
    layout->addWidget(last);
    for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(next), static_cast<QWidget*>(last)})
        widget->installEventFilter(this);
    window.resize(240, 120);
}

NumEditWindow::~NumEditWindow()
{
    // The counting maps are destroyed before the window and its children, so a focus event sent
    // during that teardown must no longer reach eventFilter.
    for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(next), static_cast<QWidget*>(last)})
        widget->removeEventFilter(this);
}

bool NumEditWindow::show()
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The caret and selection come last because setting the text moves the caret. With a negative
// selectionLength the caret argument is ignored.
void NumEditWindow::prepare(const QString& text, int caret, int selectionLength)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(text);
    if (selectionLength < 0)
        edit->selectAll();
    else if (selectionLength > 0)
        edit->setSelection(caret, selectionLength);
    else
        edit->setCursorPosition(caret);
}

// Only counts: the base class returns false, so the event still reaches the widget.
bool NumEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        ++m_focusIns[watched];
    else if (event->type() == QEvent::FocusOut)
        ++m_focusOuts[watched];
    return QObject::eventFilter(watched, event);
}

BeepCounter::BeepCounter() : m_start(korva::beepCount()) {}

int BeepCounter::count() const { return int(korva::beepCount() - m_start); }

// QVERIFY2 returns from this function alone; the caller goes on, with the failure recorded.
void verifyNoWindowLeftOpen()
{
    QStringList open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            open << (widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
    }
    QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("windows left open: ") + open.join(u", ")));
}
