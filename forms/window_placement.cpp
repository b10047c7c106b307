/*
 * Moves a window to the middle of a screen's available area, or leaves it where it is when there
 * is no screen.
 */
#include "forms/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace korva {

void centreOnScreen(QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = parent && parent->isVisible() ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // A frame 1200 high on an area from 0 to 999 would get top -100; max() makes it 0.
    window.move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

} // namespace korva
