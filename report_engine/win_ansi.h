#pragma once
// WinAnsiEncoding, the one-byte encoding of the PDF device's simple fonts:
// Latin-1 plus the Windows-1252 punctuation in 0x80-0x9F, which covers
// Portuguese and Spanish.

#include <cstdint>

namespace korva::report {

// The code of `c`, or 0 when WinAnsiEncoding has none.
std::uint8_t winAnsiCode(char32_t c);
// The character of `code` (0 for an unused code).
char32_t winAnsiCharacter(std::uint8_t code);

} // namespace korva::report
