#pragma once

#include <cstdint>

namespace korva {

// Sounds the desktop's beep. Every refusal of the controls goes through here,
// so that tests can count refusals instead of listening for them.
void beep();

// Number of beep() calls since the process started.
[[nodiscard]] std::uint64_t beepCount();

} // namespace korva
