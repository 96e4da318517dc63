/*
 * Converts both ways from one table, the reverse direction by searching the forward one, so the
 * two cannot disagree.
 */
#include "common/Windows1252.h"

#include <array>

namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

char32_t Windows1252ToUnicode(unsigned char Byte)
{
    // A 0 entry falls through to the byte's own number, so 0x81 gives U+0081.
    if (Byte >= 0x80 && Byte <= 0x9F && HighControls[Byte - 0x80] != 0)
        return HighControls[Byte - 0x80];
    return Byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t Ch)
{
    if (Ch < 0x80 || (Ch >= 0xA0 && Ch <= 0xFF))
        return static_cast<unsigned char>(Ch);
    // U+20AC is found at 0x80, and U+0081 at 0x81 because undefined bytes convert to themselves.
    for (unsigned Byte = 0x80; Byte <= 0x9F; ++Byte)
        if (Windows1252ToUnicode(static_cast<unsigned char>(Byte)) == Ch)
            return static_cast<unsigned char>(Byte);
    return std::nullopt;
}
