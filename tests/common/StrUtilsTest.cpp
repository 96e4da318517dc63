/*
 * Checks the string helpers against literal inputs and results. Searching counts positions from 1
 * and answers 0 when nothing is found, so 0 is never a valid position. The search cases form a
 * table run by one loop, which prints the name of a failing row.
 */
#include "common/StrUtils.h"

#include <gtest/gtest.h>

TEST(StrUtils, SubstituteCharAndTrim)
{
    EXPECT_EQ(SubstituteChar("a,b,,c", ',', '.'), "a.b..c");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("    "), "");
    EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t"); // only code 32 is a blank
    EXPECT_EQ(TrimBlanks(""), "");
}

TEST(StrUtils, HexDigitValue)
{
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    // The neighbours of the valid ranges: '/' and ':' enclose the digits, '@' and 'G' the
    // capitals, '`' and 'g' the small letters. '\xE4' is negative where char is signed.
    for (char C : {'g', 'G', '/', ':', '@', '`', ' ', '\xE4'})
        EXPECT_EQ(HexDigitValue(C), -1) << C;
}

struct FindCase {
    const char* Name;
    const char* Needle;
    const char* Haystack;
    int StartPos;
    int Occurrence;
    bool IgnoreCase;
    int Expected;
};

TEST(StrUtils, FindNthOccurrence)
{
    // In the non-overlapping row the search resumes behind the match at 1, so the second "aa" is
    // found at 3, not 2.
    const FindCase Cases[] = {
        {"first", "ab", "xxabyyab", 1, 1, false, 3},
        {"second", "ab", "xxabyyab", 1, 2, false, 7},
        {"too few", "ab", "xxabyyab", 1, 3, false, 0},
        {"start below one counts as one", "ab", "abab", -5, 1, false, 1},
        {"start after first", "ab", "abab", 2, 1, false, 3},
        {"start past end", "ab", "abab", 10, 1, false, 0},
        {"non-overlapping", "aa", "aaaa", 1, 2, false, 3},
        {"occurrence zero", "a", "aaa", 1, 0, false, 0},
        {"case differs", "AB", "xab", 1, 1, false, 0},
        {"ignore case", "AB", "xab", 1, 1, true, 2},
        {"ignore case is ASCII only", "\xC4", "\xE4", 1, 1, true, 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FindNthOccurrence(C.Needle, C.Haystack, C.StartPos, C.Occurrence, C.IgnoreCase),
                  C.Expected)
            << C.Name;
}

TEST(StrUtils, ReplaceSubstring)
{
    EXPECT_EQ(ReplaceSubstring("a-b-c", "-", "+", false), "a+b+c");
    EXPECT_EQ(ReplaceSubstring("aXa", "a", "aa", false), "aaXaa"); // no re-replacement
    EXPECT_EQ(ReplaceSubstring("abc", "", "x", false), "abc");
    EXPECT_EQ(ReplaceSubstring("Hello <%AppName%>!", "<%APPNAME%>", "Mondel", true),
              "Hello Mondel!");
    EXPECT_EQ(ReplaceSubstring("KeepCase AB ab", "ab", "-", true), "KeepCase - -");
    // Matching runs from the left: the first two letters become "b", the third is left over.
    EXPECT_EQ(ReplaceSubstring("aaa", "aa", "b", false), "ba");
}
