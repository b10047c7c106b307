#include "controls/beep.h"

#include <QApplication>

namespace korva {

namespace {
std::uint64_t beeps = 0; // widgets live on the user-interface thread only
}

void beep()
{
    ++beeps;
    QApplication::beep();
}

std::uint64_t beepCount() { return beeps; }

} // namespace korva
