#pragma once
// Where a window opens: centred on its screen, as the desktop expects of a
// dialog that is no child of another on screen.

class QWidget;

namespace korva {

// Centres `window` on the available area of its screen (the screen of its
// parent window when that one is shown, else the one under the pointer),
// keeping its top-left corner on that area when it is taller or wider.
void centreOnScreen(QWidget& window);

} // namespace korva
