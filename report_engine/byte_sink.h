#pragma once
// Where a device streams the bytes of a file it writes.

#include <cstddef>

namespace korva::report {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Appends `size` bytes; throws std::runtime_error when they cannot be written.
    virtual void write(const char* data, std::size_t size) = 0;
};

} // namespace korva::report
