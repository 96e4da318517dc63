#pragma once
// The ITL translation file: entries "[" key "]=" text "|$$", one after another, with free text
// between them. These functions cut one piece of the file into its entry and format entries
// for writing.

#include <string>
#include <string_view>

// Ends every entry; found without regard to case.
inline constexpr std::string_view ItlTerminator = "|$$";

struct TItlEntry {
    std::string Key;
    std::string Text;
};

// Cuts a piece that ends with the terminator. The key is what lies after the first "[" and
// before the first "]=", the text what follows that "]=" up to the terminator. Without "[" the
// key starts at the first byte; without "]=" the key is empty and the text starts at the
// second byte; a "]=" before the first "[" gives an empty key. No piece is rejected.
TItlEntry CutItlChunk(std::string_view Chunk, std::string_view AppName);

// ASCII lower case, CR, LF and TAB as spaces, runs of spaces folded into one, leading spaces
// removed; a trailing space stays, so "key ]=" never matches a lookup of "key".
std::string NormaliseItlKey(std::string_view RawKey);

// CR and LF become spaces (the file's own line breaks are not part of the text), a backslash
// followed by "n" becomes a CR LF line break, and "<%APPNAME%>" in any letter case becomes
// AppName.
std::string ProcessItlText(std::string_view RawText, std::string_view AppName);

// One entry as written to a file: "[" Key "]=" Text "|$$".
std::string ItlEntryLine(std::string_view Key, std::string_view Text);

// The translation file named after an executable, without its directory: a three-letter
// extension becomes "itl" (Mondel.exe gives Mondel.itl); a name without one gets ".itl"
// appended (mondel gives mondel.itl). An empty result means the name is unknown.
std::string ItlFileNameFor(std::string_view ExePath);
