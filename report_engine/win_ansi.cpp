/*
 * Maps characters to WinAnsi codes and back: codes outside 0x80-0x9F stand for themselves, and
 * that range goes through one table searched in one direction and indexed in the other.
 */
#include "report_engine/win_ansi.h"

#include <array>

namespace korva::report {

namespace {

// 0x80-0x9F; 0 where Windows-1252 leaves the code unused.
constexpr std::array<char16_t, 32> kHigh{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

std::uint8_t winAnsiCode(char32_t c)
{
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return std::uint8_t(c);
    // Zero marks the unused table entries, so without this test it would match the first of them
    // and return 0x81.
    if (c == 0 || c > 0xFFFF)
        return 0;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return std::uint8_t(0x80 + i);
    return 0;
}

char32_t winAnsiCharacter(std::uint8_t code)
{
    if ((code >= 0x20 && code < 0x7F) || code >= 0xA0)
        return code;
    if (code >= 0x80)
        return kHigh[code - 0x80];
    return 0;
}

} // namespace korva::report
