#pragma once
// The end of an action whose validation has already shown its message: every
// entry point from Qt drops it without a second dialog.

#include <exception>

namespace korva {

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operação cancelada"; }
};

} // namespace korva
