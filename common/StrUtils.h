#pragma once
// Byte-string routines shared by the whole suite. Strings are single-byte (Windows-1252 bytes)
// and positions are 1-based, 0 meaning "not found".

#include <string>
#include <string_view>

// S with every OldChar replaced by NewChar.
std::string SubstituteChar(std::string_view S, char OldChar, char NewChar);

// S without leading and trailing blanks (code 32 only); an all-blank string gives "".
std::string TrimBlanks(std::string_view S);

// The value of a hexadecimal digit in either case, -1 for any other character.
int HexDigitValue(char C);

// ASCII-only lower case; bytes outside 'A'..'Z' are kept.
char AsciiLower(char C);
std::string AsciiLowerCase(std::string_view S);

// 1-based position of the Occurrence-th non-overlapping occurrence of Needle in Haystack at or
// after StartPos (below 1 counts as 1); 0 when there are fewer or Occurrence is below 1.
int FindNthOccurrence(std::string_view Needle, std::string_view Haystack, int StartPos,
                      int Occurrence, bool IgnoreCase);

// Replaces each occurrence of Pattern, resuming the search right behind the inserted text so a
// Replacement that contains Pattern is not replaced again. An empty Pattern changes nothing.
std::string ReplaceSubstring(std::string_view Source, std::string_view Pattern,
                             std::string_view Replacement, bool IgnoreCase);
