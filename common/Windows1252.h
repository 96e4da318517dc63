#pragma once
// The Windows-1252 code page of the core's strings, as a table between its bytes and Unicode.

#include <optional>

// The character of Byte. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the C1 control of the same number, as Windows itself maps them.
char32_t Windows1252ToUnicode(unsigned char Byte);

// The byte of Ch, or no value when the code page has no such character.
std::optional<unsigned char> UnicodeToWindows1252(char32_t Ch);
