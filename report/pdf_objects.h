#pragma once
// A PDF file written object by object onto a byte sink, in any order of
// object numbers: numbers are reserved first and the cross-reference table
// written at the end. Streams are compressed with Flate (libdeflate).

#include "report/byte_sink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

namespace korva::report::pdf {

class ObjectWriter {
public:
    // Writes the file's header.
    explicit ObjectWriter(ByteSink& sink);
    ~ObjectWriter();
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    [[nodiscard]] int reserve();
    // `number 0 obj body endobj`; throws std::logic_error for a number not
    // reserved or written twice.
    void object(int number, std::string_view body);
    // A stream of `data`, Flate-compressed; `entries` go into its
    // dictionary besides /Length and /Filter.
    void stream(int number, std::string_view entries, std::string_view data);
    // The cross-reference table and trailer; nothing can follow.
    void finish(int catalog, int info);

private:
    void begin(int number);
    void put(std::string_view bytes);

    ByteSink& sink_;
    std::uint64_t position_ = 0;
    std::vector<std::uint64_t> offsets_{0}; // by object number; 0: not written
    libdeflate_compressor* compressor_;
    std::vector<char> compressed_;
    std::string head_;
};

} // namespace korva::report::pdf
