/*
 * Resizes a copy, so the application's own font stays unchanged.
 */
#include "forms/window_font.h"

#include <QApplication>

namespace korva {

QFont windowFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace korva
