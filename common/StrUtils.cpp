/*
 * Trims, substitutes, lowers, searches and replaces in byte strings without using the locale. Both
 * the search for the n-th occurrence and the replacement run on FindFrom, which works with 0-based
 * offsets; the 1-based positions of the interface exist only at the edge of FindNthOccurrence.
 * Both callers turn away an empty pattern first, since it would match at every offset and never
 * move the search on.
 */
#include "common/StrUtils.h"

#include <algorithm>

std::string SubstituteChar(std::string_view S, char OldChar, char NewChar)
{
    std::string Result(S);
    std::replace(Result.begin(), Result.end(), OldChar, NewChar);
    return Result;
}

std::string TrimBlanks(std::string_view S)
{
    const auto First = S.find_first_not_of(' ');
    if (First == std::string_view::npos)
        return {};
    // A character other than a blank exists here, so Last is valid: " a b " gives First = 1, Last
    // = 3 and a length of 3.
    const auto Last = S.find_last_not_of(' ');
    return std::string(S.substr(First, Last - First + 1));
}

int HexDigitValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

char AsciiLower(char C)
{
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

std::string AsciiLowerCase(std::string_view S)
{
    std::string Result(S);
    std::transform(Result.begin(), Result.end(), Result.begin(), AsciiLower);
    return Result;
}

namespace {

// 0-based index of Needle in Haystack at or after From, or npos.
std::size_t FindFrom(std::string_view Haystack, std::string_view Needle, std::size_t From,
                     bool IgnoreCase)
{
    if (!IgnoreCase)
        return Haystack.find(Needle, From);
    if (Needle.size() > Haystack.size())
        return std::string_view::npos;
    // Folds both sides byte by byte, so only A to Z match across case; accented letters must be
    // equal as bytes.
    const auto Equal = [](char A, char B) { return AsciiLower(A) == AsciiLower(B); };
    const auto It =
        std::search(Haystack.begin() + static_cast<std::ptrdiff_t>(std::min(From, Haystack.size())),
                    Haystack.end(), Needle.begin(), Needle.end(), Equal);
    return It == Haystack.end() && !Needle.empty()
               ? std::string_view::npos
               : static_cast<std::size_t>(It - Haystack.begin());
}

} // namespace

int FindNthOccurrence(std::string_view Needle, std::string_view Haystack, int StartPos,
                      int Occurrence, bool IgnoreCase)
{
    if (Occurrence < 1 || Needle.empty())
        return 0;
    // From turns 0-based here; a StartPos of 0 or below starts at the first byte.
    std::size_t From = static_cast<std::size_t>(std::max(StartPos, 1) - 1);
    std::size_t Found = std::string_view::npos;
    for (int Count = 0; Count < Occurrence; ++Count) {
        if (From > Haystack.size())
            return 0;
        Found = FindFrom(Haystack, Needle, From, IgnoreCase);
        if (Found == std::string_view::npos)
            return 0;
        // Skips the whole match, so occurrences never overlap: in "aaaa" the second "aa" is found
        // at offset 2 and returned as 3.
        From = Found + Needle.size();
    }
    return static_cast<int>(Found + 1);
}

std::string ReplaceSubstring(std::string_view Source, std::string_view Pattern,
                             std::string_view Replacement, bool IgnoreCase)
{
    if (Pattern.empty())
        return std::string(Source);
    std::string Result;
    std::size_t From = 0;
    for (;;) {
        const auto Found = FindFrom(Source, Pattern, From, IgnoreCase);
        if (Found == std::string_view::npos)
            break;
        Result.append(Source.substr(From, Found - From));
        Result.append(Replacement);
        From = Found + Pattern.size();
    }
    // From is at most Source.size(), so substr cannot throw; without a match this copies all of
    // Source.
    Result.append(Source.substr(From));
    return Result;
}
