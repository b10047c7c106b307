#pragma once
// The text of the module's windows: the desktop's font at 8 points, the size
// the windows' pixel measures (grid columns, toolbar buttons) were made for.

#include <QFont>

namespace korva {

QFont windowFont();

} // namespace korva
