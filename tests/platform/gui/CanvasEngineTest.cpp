// The canvas's side of text: what it asks the text engine, and what it draws itself.

#include "platform/gui/Bitmap.h"
#include "platform/gui/TextEngine.h"
#include "platform/gui/TextWrap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PixelTest;

namespace {

// Glyphs as a solid block of one pixel per character, 7 pixels high, in a cell of 10.
class TBlockEngine final : public TTextEngine {
public:
    TRect LastClip;
    std::uint32_t LastPixel = 0;
    int Dpi = 96;

    int Width(const TFont&, std::string_view Text) override
    {
        return static_cast<int>(Text.size());
    }
    int Height(const TFont&) override { return 10; }
    int Ascent(const TFont&) override { return 8; }
    void Draw(TImage& Image, const TRect& Clip, const TFont&, int X, int Y, std::string_view Text,
              std::uint32_t Pixel) override
    {
        LastClip = Clip;
        LastPixel = Pixel;
        for (int Row = Y + 1; Row < Y + 8; ++Row)
            for (int Col = X; Col < X + static_cast<int>(Text.size()); ++Col)
                if (Clip.Contains({Col, Row}))
                    Image.Row(Row)[Col] = Pixel;
    }
    int PixelsPerInch() override { return Dpi; }
};

struct EngineFixture : testing::Test {
    TBlockEngine Engine;
    void SetUp() override { SetTextEngine(&Engine); }
    void TearDown() override { SetTextEngine(nullptr); }
};

} // namespace

TEST(CanvasTextEngine, WithoutAnEngineTextDrawsNothingAndMeasuresZero)
{
    ASSERT_EQ(TextEngine(), nullptr);
    TBitmap B(20, 20);
    Fill(B, clWhite);
    TCanvas& C = B.Canvas();
    C.Brush = {clRed, bsSolid};
    C.TextOut(1, 1, "Hg");
    C.TextRect({0, 0, 10, 10}, 1, 1, "Hg");
    EXPECT_EQ(C.TextWidth("Hg"), 0);
    EXPECT_EQ(C.TextHeight("Hg"), 0);
    EXPECT_EQ(PixelsOf(B, clWhite).size(), 400u);
    TFont F;
    F.SetSize(12);
    EXPECT_EQ(F.Height(), -16);
}

using CanvasEngineText = EngineFixture;

TEST_F(CanvasEngineText, TheCellComesFromTheEnginesMetricsAndTheGlyphsFromItsDrawing)
{
    for (const TPixelOrder Order : {TPixelOrder::Xrgb32, TPixelOrder::Rgba8}) {
        TBitmap B(30, 20, Order);
        Fill(B, clWhite);
        TCanvas& C = B.Canvas();
        C.Brush = {clYellow, bsSolid};
        C.Font.Color = clBlue;
        C.SetClipRect({0, 0, 25, 20});
        C.TextOut(3, 2, "abcd");
        EXPECT_EQ(C.TextWidth("abcd"), 4);
        EXPECT_EQ(C.TextHeight(""), 10);
        EXPECT_EQ(BoundsOf(PixelsOf(B, clWhite, false)), (TRect{3, 2, 7, 12}));
        EXPECT_EQ(PixelsOf(B, clBlue).size(), 4u * 7u);
        EXPECT_EQ(Engine.LastPixel, PixelOf(clBlue, Order));
        EXPECT_EQ(Engine.LastClip, (TRect{0, 0, 25, 20}));
    }
}

// TextRect: the engine gets the rectangle narrowed to the canvas's clip, and a solid brush
// fills all of that; nothing is drawn when no part of it is visible.
TEST_F(CanvasEngineText, TextRectClipsTheEngineToItsRectangleWithinTheCanvasClip)
{
    struct Case {
        TRect Rect, CanvasClip, Expected;
    };
    for (auto [Rect, CanvasClip, Expected] : {Case{{2, 2, 9, 6}, {0, 0, 30, 20}, {2, 2, 9, 6}},
                                              Case{{-5, 3, 12, 40}, {4, 0, 30, 15}, {4, 3, 12, 15}},
                                              Case{{10, 10, 20, 20}, {0, 0, 5, 5}, {}}}) {
        TBitmap B(30, 20);
        Fill(B, clWhite);
        TCanvas& C = B.Canvas();
        C.SetClipRect(CanvasClip);
        C.Brush = {clYellow, bsSolid};
        Engine.LastClip = {};
        C.TextRect(Rect, 0, 0, std::string(30, 'x'));
        EXPECT_EQ(Engine.LastClip, Expected);
        EXPECT_EQ(BoundsOf(PixelsOf(B, clWhite, false)), Expected);
    }
}

TEST_F(CanvasEngineText, PointSizesFollowTheEnginesResolution)
{
    TFont F;
    F.SetSize(12);
    EXPECT_EQ(F.Height(), -16);
    Engine.Dpi = 120;
    F.SetSize(12);
    EXPECT_EQ(F.Height(), -20);
    EXPECT_EQ(F.Size(), 12);
}

// One pixel per character: a width of 7 holds "aaa bbb" but not "aaa bbb c".
TEST_F(EngineFixture, WrapTextBreaksAtLineBreaksAndBetweenWords)
{
    using TLines = std::vector<std::string>;
    const struct {
        const char* Text;
        bool Wrap;
        TLines Lines;
    } Cases[] = {
        {"", true, {""}},
        {"aaa bbb", true, {"aaa bbb"}},
        {"aaa bbb c", true, {"aaa bbb", "c"}},
        {"wordlongerthanseven x", true, {"wordlongerthanseven", "x"}},
        {"a\nb\r\nc\rd", true, {"a", "b", "c", "d"}},
        {"a\r\n\r\nb", true, {"a", "", "b"}},
        {"aaa bbb ", true, {"aaa bbb"}}, // a trailing blank makes no line of its own
        {"aaa bbb c\r\nd", false, {"aaa bbb c", "d"}},
    };
    TBitmap B(1, 1);
    for (const auto& Case : Cases)
        EXPECT_EQ(WrapText(B.Canvas(), Case.Text, 7, Case.Wrap), Case.Lines) << Case.Text;
}
