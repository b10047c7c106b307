#include "forms/leave_field.h"

#include <QWidget>

namespace korva {

namespace {

// A zero-sized control that holds the window's focus while no field does, so
// that leaving a field is a real focus change the field can refuse (a plain
// clearFocus() would skip its exit check).
QWidget* focusSink(QWidget* window)
{
    const QString name = QStringLiteral("korvaFocusSink");
    auto* sink = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (!sink) {
        sink = new QWidget(window);
        sink->setObjectName(name);
        sink->setFocusPolicy(Qt::ClickFocus); // never reached by Tab
        sink->setGeometry(0, 0, 0, 0);
        sink->show();
    }
    return sink;
}

} // namespace

bool leaveFocusedField(QWidget* window)
{
    QWidget* field = window->focusWidget();
    if (!field || !field->hasFocus())
        return true;
    QWidget* sink = focusSink(window);
    if (field == sink)
        return true;
    sink->setFocus(Qt::OtherFocusReason);
    return window->focusWidget() != field;
}

} // namespace korva
