/*
 * Tests a text engine that is built from the bytes of two font files and draws straight into an
 * image. The fixture loads the regular and the bold face, and its Draw turns one drawing call into
 * the set of pixels that took the ink. The tests compare these sets with each other, moved,
 * clipped or in another style, and with the engine's own Width, Height and Ascent.
 */
#include "web/StbTextEngine.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Black and white have equal red, green and blue, so these words do not depend on the order of the
// colour channels.
constexpr std::uint32_t Ground = 0xFF000000;
constexpr std::uint32_t Ink = 0xFFFFFFFF;

// A file that cannot be opened gives an empty vector, which the engine's constructor refuses with
// an exception.
std::vector<unsigned char> Face(const char* Name)
{
    std::ifstream In(std::string(MONDEL_FONT_DIR) + "/" + Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The height is passed on as a negative number, so it means the characters' height and not that of
// the cell.
TFont FontOf(int PixelHeight, TFontStyles Style = 0)
{
    TFont Font;
    Font.Name = "Arial";
    Font.SetHeight(-PixelHeight);
    Font.Style = Style;
    return Font;
}

using TInk = std::set<std::pair<int, int>>;

class StbTextEngine : public testing::Test {
protected:
    // Both faces must stay declared above Engine, because members are initialised in that order
    // and Engine is built from them.
    std::vector<unsigned char> Regular = Face("LiberationSans-Regular.ttf");
    std::vector<unsigned char> Bold = Face("LiberationSans-Bold.ttf");
    TStbTextEngine Engine{Regular, Bold};

    // The inked pixels of Text drawn at (X, Y) into a fresh image, clipped to Clip.
    TInk Draw(const TFont& Font, std::string_view Text, int X = 10, int Y = 10,
              TRect Clip = {0, 0, 200, 60})
    {
        TImage Image(200, 60, TPixelOrder::Rgba8);
        Image.Fill(Ground);
        Engine.Draw(Image, Clip, Font, X, Y, Text, Ink);
        TInk Set;
        for (int Row = 0; Row < Image.Height(); ++Row)
            for (int Col = 0; Col < Image.Width(); ++Col) {
                const std::uint32_t P = Image.Row(Row)[Col];
                EXPECT_TRUE(P == Ground || P == Ink) << "only the ink, no blend, at " << Col;
                if (P == Ink)
                    Set.insert({Col, Row});
            }
        return Set;
    }
};

TEST_F(StbTextEngine, TheFormsFontsHaveCellsThatHoldTheirText)
{
    for (const int Height : {13, 15, 23, 30}) {
        const TFont Font = FontOf(Height);
        // The division is in whole numbers: for 13 the bound is 9, so the ascent must be at least
        // 10.
        EXPECT_GT(Engine.Ascent(Font), Height * 3 / 4) << Height;
        EXPECT_GT(Engine.Height(Font), Height) << "the cell adds the descender to the em";
        // Drawn at (0, 0), a pixel's row is also its row within the cell and can be compared with
        // the height directly.
        for (const auto& [X, Y] : Draw(Font, "Ag\xDCj", 0, 0))
            EXPECT_LT(Y, Engine.Height(Font)) << "every glyph stays inside its cell";
    }
}

TEST_F(StbTextEngine, WidthIsTheSumOfTheCharactersAdvances)
{
    const TFont Font = FontOf(13);
    EXPECT_EQ(Engine.Width(Font, ""), 0);
    int Sum = 0;
    for (const char C : std::string_view("Next 0.80"))
        Sum += Engine.Width(Font, std::string_view(&C, 1));
    // Equality means that each character advances by its own whole number of pixels, with no
    // kerning between pairs and no rounding of the total alone.
    EXPECT_EQ(Engine.Width(Font, "Next 0.80"), Sum);
    EXPECT_GT(Engine.Width(FontOf(30, fsBold), "Next"), Engine.Width(FontOf(30), "Next"))
        << "bold is the bold face";
}

TEST_F(StbTextEngine, ATextIsTheSamePixelsWhereverItLands)
{
    const TFont Font = FontOf(13);
    const TInk Here = Draw(Font, "Zoom, 92.6 %", 10, 10);
    ASSERT_FALSE(Here.empty());
    TInk Moved;
    // The second place is 23 to the right of the first and 17 below it, so that much is taken off
    // again.
    for (const auto& [X, Y] : Draw(Font, "Zoom, 92.6 %", 33, 27))
        Moved.insert({X - 23, Y - 17});
    EXPECT_EQ(Moved, Here);
    EXPECT_TRUE(Draw(Font, "").empty());
}

TEST_F(StbTextEngine, NothingIsDrawnOutsideTheClip)
{
    const TRect Clip{20, 12, 40, 20};
    const TInk Clipped = Draw(FontOf(23), "WWWW", 10, 5, Clip);
    // An empty set would pass the loop below without checking anything.
    ASSERT_FALSE(Clipped.empty());
    const TInk Whole = Draw(FontOf(23), "WWWW", 10, 5);
    for (const auto& P : Clipped) {
        EXPECT_TRUE(Clip.Contains({P.first, P.second}));
        EXPECT_TRUE(Whole.count(P)) << "the clip cuts, it does not move";
    }
}

TEST_F(StbTextEngine, StylesChangeTheInkAsTheyShould)
{
    const TInk Plain = Draw(FontOf(30), "I");
    const TInk Bold = Draw(FontOf(30, fsBold), "I");
    EXPECT_GT(Bold.size(), Plain.size());

    // Italics lean right: the top row's leftmost ink lies further right than the bottom row's.
    const auto Lean = [](const TInk& Ink) {
        // The starting values lie outside the 200 x 60 image, so the first inked pixel replaces
        // them.
        int Top = 1000, Bottom = -1;
        for (const auto& P : Ink) {
            Top = std::min(Top, P.second);
            Bottom = std::max(Bottom, P.second);
        }
        int TopLeft = 1000, BottomLeft = 1000;
        for (const auto& [X, Y] : Ink) {
            if (Y == Top)
                TopLeft = std::min(TopLeft, X);
            if (Y == Bottom)
                BottomLeft = std::min(BottomLeft, X);
        }
        // Positive when the letter leans right: a top row starting at 16 over a bottom row
        // starting at 11 would give 5.
        return TopLeft - BottomLeft;
    };
    // The margin of two pixels keeps a small difference in the letter's outline from passing as a
    // slant.
    EXPECT_GT(Lean(Draw(FontOf(30, fsItalic), "I")), Lean(Plain) + 2);

    // An underline is one unbroken row under the baseline across the text's advance.
    const TFont Underlined = FontOf(13, fsUnderline);
    const TInk Line = Draw(Underlined, "ab");
    // Draw puts the top of the cell at row 10 by default, and adding the ascent leads to the
    // baseline. With an ascent of 12 the row checked is 23.
    const int Row = 10 + Engine.Ascent(Underlined) + 1;
    for (int X = 10; X < 10 + Engine.Width(Underlined, "ab"); ++X)
        EXPECT_TRUE(Line.count({X, Row})) << X;
}

TEST(StbTextEngineFaces, BytesThatAreNoFaceAreRefused)
{
    const std::vector<unsigned char> Garbage(64, 0x5A);
    const std::vector<unsigned char> Good = Face("LiberationSans-Regular.ttf");
    // One argument is bad at a time, so each face is shown to be checked on its own: first
    // unreadable bytes as the regular face, then no bytes as the bold one.
    EXPECT_THROW(TStbTextEngine(Garbage, Good), std::invalid_argument);
    EXPECT_THROW(TStbTextEngine(Good, {}), std::invalid_argument);
}

} // namespace
