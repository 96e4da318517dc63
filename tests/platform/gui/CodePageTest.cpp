/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, including
 * characters the code page does not hold.
 */
#include "platform/gui/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, Windows1252BytesRoundTrip)
{
    std::string All;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int B = 1; B < 256; ++B)
        All.push_back(static_cast<char>(B));
    EXPECT_EQ(ToCp1252(FromCp1252(All)), All);
}

TEST(CodePage, HighBytesAreTheirWindowsCharacters)
{
    EXPECT_EQ(FromCp1252("\x80\x9F\xE9"), QString::fromUtf8("\u20AC\u0178\u00E9"));
    EXPECT_EQ(FromCp1252("\x81"), QString(QChar(0x81))); // undefined: the C1 control
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\u20AC\u2122")), "\x80\x99");
}

TEST(CodePage, UnrepresentableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\u0416b")), "a?b");
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\U0001F600")), "?"); // one mark for the pair
    EXPECT_EQ(ToCp1252(QString()), "");
}
