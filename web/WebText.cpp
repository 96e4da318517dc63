/*
 * Turns the core's single-byte text into UTF-8 and quotes UTF-8 as JSON, each byte by byte into a
 * new string.
 */
#include "web/WebText.h"

#include "common/Windows1252.h"

#include <cstdio>

std::string Utf8Of(std::string_view Cp1252)
{
    std::string Out;
    for (const char C : Cp1252) {
        const char32_t U = Windows1252ToUnicode(static_cast<unsigned char>(C));
        if (U < 0x80) {
            Out += static_cast<char>(U);
        } else if (U < 0x800) {
            // For example, 0xE9 is U+00E9 and becomes C3 A9.
            Out += static_cast<char>(0xC0 | (U >> 6));
            Out += static_cast<char>(0x80 | (U & 0x3F));
        } else {
            // Three bytes are enough, as Windows-1252 has no character above U+FFFF; the euro
            // sign, U+20AC, becomes E2 82 AC.
            Out += static_cast<char>(0xE0 | (U >> 12));
            Out += static_cast<char>(0x80 | ((U >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (U & 0x3F));
        }
    }
    return Out;
}

std::string JsonString(std::string_view Utf8)
{
    std::string Out = "\"";
    for (const char C : Utf8) {
        if (C == '"' || C == '\\') {
            Out += '\\';
            // The cast keeps bytes from 0x80 up, negative where char is signed, from being escaped
            // as control characters.
            Out += C;
        } else if (static_cast<unsigned char>(C) < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
            Out += Escape;
        } else {
            Out += C;
        }
    }
    return Out + '"';
}
