// Layout and painting of TNumIO2, checked on the pixels of its rendering.

#include "NumIOFixture.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

namespace {

using namespace NumIOTest;

// The control is never shown: Render draws it into an image, and the tests read single pixels from
// that. Their coordinates follow from SetUpZoom, so a changed width, space or margin there moves
// them all. Right and bottom edges of the rectangles named in this file are exclusive.
class ZoomPaint : public testing::Test {
protected:
    void SetUp() override { SetUpZoom(N); }
    TNumIO2 N;
};

TEST_F(ZoomPaint, BoxIsAt65_0_132_22WithLoweredFrame)
{
    const QImage I = N.Render();
    ASSERT_EQ(I.width(), 155);
    ASSERT_EQ(I.height(), 35);
    // The gauge takes the bottom 12 of the 35 rows, leaving rows 0 to 22 to the box: the outline
    // ends in row 21 and the outer frame path uses row 22.
    EXPECT_EQ(N.GaugeBand(), 12);
    // Outline of the rectangle (65, 0, 132, 22) in the shadow colour.
    EXPECT_EQ(PixelAt(I, 65, 10), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 100, 0), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 131, 10), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 100, 21), Drawn(clGray));
    // Inner top-left path dark, outer bottom-right path highlight.
    EXPECT_EQ(PixelAt(I, 66, 10), Drawn(clBlack));
    EXPECT_EQ(PixelAt(I, 68, 1), Drawn(clBlack));
    EXPECT_EQ(PixelAt(I, 100, 22), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 132, 10), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 132, 0), Drawn(clBtnFace)) << "the outer path leaves out its end";
    EXPECT_EQ(PixelAt(I, 64, 10), Drawn(clBtnFace));
    EXPECT_EQ(PixelAt(I, 100, 23), Drawn(clBtnFace));
    // Inside: box background, text black.
    EXPECT_EQ(PixelAt(I, 68, 4), Drawn(clWhite));
    // Glyph shapes depend on the installed font, so a minimum of text pixels is asked for and no
    // exact picture. The rectangle stays inside the frame, whose black path would otherwise count.
    EXPECT_GT(CountInRect(I, {68, 2, 129, 20}, clBlack), 10);
}

TEST_F(ZoomPaint, GaugeTroughAndBarOf51Pixels)
{
    // The trough's top row is 35 - 12 + 3 = 26, the control's height less the band plus the top
    // margin; with a height of 8 it ends before row 34.
    const QImage I = N.Render();
    // Trough outline (1, 26, 153, 34) in the shadow colour.
    EXPECT_EQ(PixelAt(I, 1, 30), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 80, 26), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 152, 30), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 80, 33), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 0, 30), Drawn(clBtnFace));
    EXPECT_EQ(PixelAt(I, 80, 25), Drawn(clBtnFace));
    EXPECT_EQ(PixelAt(I, 80, 34), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 153, 30), Drawn(clWhite));
    // round(152 * (0.8 - 0.2) / 1.8) = 51: the bar covers x 1..51, the frame paths x 1..2.
    EXPECT_EQ(PixelAt(I, 51, 30), Drawn(clNavy));
    EXPECT_EQ(PixelAt(I, 52, 30), Drawn(clSilver));
    // 51 bar columns less the 2 hidden under the frame paths.
    EXPECT_EQ(CountInRow(I, 30, 0, 155, clNavy), 49);
}

TEST_F(ZoomPaint, SpinButtonsWithBevelsAndArrows)
{
    const QImage I = N.Render();
    // BX = 133, rectangle (133, 0, 152, 21), divider at y 10.
    EXPECT_EQ(PixelAt(I, 133, 5), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 140, 10), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 140, 20), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 134, 5), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 140, 1), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 140, 11), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, 140, 21), Drawn(clBlack));
    EXPECT_EQ(PixelAt(I, 152, 10), Drawn(clBlack));
    EXPECT_EQ(PixelAt(I, 138, 3), Drawn(clSilver));
    // Arrows: CX = 142, Q = 5, M = 16; rows of 2, 4, 6 pixels.
    const int Up[] = {CountInRow(I, 4, 135, 152, clBlack), CountInRow(I, 5, 135, 152, clBlack),
                      CountInRow(I, 6, 135, 152, clBlack)};
    // Listed from the tip as well, which points down here, so index 0 is the narrowest row in both
    // arrays.
    const int Down[] = {CountInRow(I, 16, 135, 152, clBlack), CountInRow(I, 15, 135, 152, clBlack),
                        CountInRow(I, 14, 135, 152, clBlack)};
    EXPECT_EQ(Up[0], 2);
    EXPECT_EQ(Up[1], 4);
    EXPECT_EQ(Up[2], 6);
    EXPECT_EQ(Down[0], 2);
    EXPECT_EQ(Down[1], 4);
    EXPECT_EQ(Down[2], 6);
    EXPECT_EQ(PixelAt(I, 142, 4), Drawn(clBlack));
    // The widest row runs from 140 to 145; together with the count of 6 these two ends show that
    // it has no gap.
    EXPECT_EQ(PixelAt(I, 140, 6), Drawn(clBlack));
    EXPECT_EQ(PixelAt(I, 145, 6), Drawn(clBlack));
}

TEST_F(ZoomPaint, LeftCaptionRightJustifiedInItsSpace)
{
    const QImage I = N.Render();
    // Becomes the rightmost black column of the caption. It stays at -1 if nothing was drawn,
    // which fails the lower limit below.
    int MaxX = -1;
    for (int Y = 0; Y < 23; ++Y)
        for (int X = 0; X < 65; ++X)
            if (PixelAt(I, X, Y) == Drawn(clBlack))
                MaxX = std::max(MaxX, X);
    // X = 65 - width - 5, so the caption ends a few pixels before the box.
    EXPECT_GE(MaxX, 55);
    // A small span instead of one column, because the last letter need not fill its full width in
    // every font.
    EXPECT_LT(MaxX, 60);
}

TEST_F(ZoomPaint, OutOfRangeUsesWarningColoursAndFullBar)
{
    N.SetValue(2.5);
    const QImage I = N.Render();
    const TColor Warn = RGBColor(240, 255, 136);
    EXPECT_EQ(PixelAt(I, 68, 4), Warn);
    EXPECT_GT(CountInRect(I, {68, 2, 129, 20}, clRed), 10);
    EXPECT_EQ(CountInRect(I, {68, 2, 129, 20}, clBlack), 0);
    // Column 151 is the last one inside the trough's outline, so navy there means a full bar; 2.5
    // does not push it past the end.
    EXPECT_EQ(PixelAt(I, 151, 30), Drawn(clNavy));

    N.SetValue(2); // the upper end belongs to the range
    EXPECT_EQ(PixelAt(N.Render(), 68, 4), Drawn(clWhite));
    // Below the lower end the box warns in the same way, but the bar is empty instead of full.
    N.SetValue(0.1);
    const QImage Low = N.Render();
    EXPECT_EQ(PixelAt(Low, 68, 4), Warn);
    EXPECT_EQ(CountInRow(Low, 30, 0, 155, clNavy), 0) << "an empty bar below the range";
}

TEST_F(ZoomPaint, EqualRangeEndsGiveAFullBar)
{
    // Both ends are now 2, so the span that the bar is scaled by is 0. A full bar is expected
    // then, not a division by zero.
    N.SetRangeLow(2);
    EXPECT_EQ(N.RangeHigh(), 2);
    const QImage I = N.Render();
    EXPECT_EQ(PixelAt(I, 151, 30), Drawn(clNavy));
}

TEST_F(ZoomPaint, DisabledLook)
{
    // Disabling changes box background, text, caption and arrows but not the frame, so the black
    // counts below leave the frame out.
    N.setEnabled(false);
    const QImage I = N.Render();
    EXPECT_EQ(PixelAt(I, 68, 4), Drawn(clSilver));
    EXPECT_EQ(PixelAt(I, 66, 10), Drawn(clBlack)) << "the frame keeps its colours";
    EXPECT_EQ(CountInRect(I, {68, 2, 129, 20}, clBlack), 0);
    EXPECT_GT(CountInRect(I, {68, 2, 129, 20}, clGray), 10);
    // Engraved caption: white and gray, nothing black.
    EXPECT_GT(CountInRect(I, {0, 0, 64, 22}, clWhite), 5);
    EXPECT_GT(CountInRect(I, {0, 0, 64, 22}, clGray), 5);
    EXPECT_EQ(CountInRect(I, {0, 0, 64, 22}, clBlack), 0);
    // Gray arrows.
    EXPECT_EQ(CountInRow(I, 6, 135, 151, clGray), 6);
    // Both counts stop before column 151, where the button's gray outline would add a seventh
    // pixel to the arrow's six.
    EXPECT_EQ(CountInRow(I, 6, 135, 151, clBlack), 0);
}

TEST(NumIOPaint, FrameStylesOfTheBox)
{
    TNumIO2 N;
    // Lies within the default range, so the box keeps its normal colours until -5 is set at the
    // end.
    N.SetValue(1);
    struct {
        TFrameStyle Style;
        TColor Outline, InnerTopLeft, OuterBottomRight;
    } Cases[] = {
        {fsRaised, clGray, clWhite, clBlack},
        {fsEmbossed, clWhite, clGray, clGray},
        {fsEngraved, clGray, clWhite, clWhite},
    };
    // Default control: box (35, 0, 117, 27).
    for (const auto& C : Cases) {
        // Row 12 crosses the left and right edges well away from the corners: column 35 is the
        // outline, 36 the inner path and 117 the outer one.
        N.SetFrameStyle(C.Style);
        const QImage I = N.Render();
        EXPECT_EQ(PixelAt(I, 35, 12), Drawn(C.Outline)) << int(C.Style);
        EXPECT_EQ(PixelAt(I, 36, 12), Drawn(C.InnerTopLeft)) << int(C.Style);
        EXPECT_EQ(PixelAt(I, 117, 12), Drawn(C.OuterBottomRight)) << int(C.Style);
    }
    // The other styles need row 27 for their outer path. The simple frame has none, so its outline
    // itself may reach that last row.
    N.SetFrameStyle(fsSimple);
    QImage I = N.Render();
    EXPECT_EQ(PixelAt(I, 35, 12), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, 100, 27), Drawn(clGray)) << "simple box reaches H - G";
    EXPECT_EQ(PixelAt(I, 36, 12), Drawn(clWhite));
    // Without a frame, column 35 belongs to the filled area and has to take the fill's colour; a
    // value out of range makes that visible.
    N.SetFrameStyle(fsNone);
    N.SetValue(-5);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, 35, 12), RGBColor(240, 255, 136)) << "the pen follows the warning brush";
}

TEST(NumIOPaint, GaugeFrameStyles)
{
    TNumIO2 N;
    N.SetGaugeVisible(true); // default: L 35, width 82, height 8, top margin 3 -> T = 28 - 12 + 3
    // Keeps the bar empty, so that column L shows the trough or its frame and not navy.
    N.SetValue(0);
    // T is 28 - 12 + 3 and R is 35 + 82, the first column right of the trough. Row T + 3 lies in
    // the middle, clear of the horizontal frame lines.
    const int T = 19, L = 35, R = 117;
    N.SetGaugeFrameStyle(fsNone);
    QImage I = N.Render();
    EXPECT_EQ(PixelAt(I, L, T + 3), Drawn(clSilver));
    N.SetGaugeFrameStyle(fsSimple);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, L, T + 3), Drawn(clGray));
    EXPECT_EQ(PixelAt(I, L + 1, T + 3), Drawn(clSilver));
    N.SetGaugeFrameStyle(fsRaised);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, L + 1, T + 3), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, R, T + 3), Drawn(clBlack));
    N.SetGaugeFrameStyle(fsEmbossed);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, L, T + 3), Drawn(clWhite));
    EXPECT_EQ(PixelAt(I, L + 1, T + 3), Drawn(clGray));
}

TEST(NumIOPaint, CaretAtK3IsDrawnAndAtTextBoxWidthNot)
{
    TNumIO2 N; // 160 x 28, LeftSpace 35, empty text
    // Left-justified text does not move when the box width changes, which the second half needs
    // while it narrows the box around the caret.
    N.SetAlignment(taLeftJustify);
    ASSERT_TRUE(N.CaretOn());
    QImage I = N.Render();
    for (int Y = 3; Y < 25; ++Y)
        EXPECT_EQ(PixelAt(I, 38, Y), Drawn(clBlack)) << Y;
    EXPECT_EQ(PixelAt(I, 38, 25), Drawn(clWhite));

    N.SetText("12.45");
    N.SetSelStart(5);
    // The caret's column within the box, one left of the character boundary. For the empty text
    // above, the boundary is 35 + 4 = 39, which gives K = 3 and column 38.
    const int K = N.CharIndexToX(5) - 35 - 1;
    N.SetTextBoxWidth(K);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, 35 + K, 10), Drawn(clWhite)) << "K = TextBoxWidth: no caret";
    // One pixel more is enough: the caret is drawn as long as K is less than TextBoxWidth.
    N.SetTextBoxWidth(K + 1);
    I = N.Render();
    EXPECT_EQ(PixelAt(I, 35 + K, 10), Drawn(clBlack));
}

TEST(NumIOPaint, SelectionIsInvertedUnlessHidden)
{
    TNumIO2 N;
    N.SetText("1234.5");
    N.SetSelStart(1);
    N.SetSelEnd(4);
    // The control has no focus, so by default the selection is not drawn. The two images differ in
    // nothing but HideSelection.
    const QImage Hidden = N.Render();
    N.SetHideSelection(false);
    const QImage Shown = N.Render();
    const int X1 = N.CharIndexToX(1), X2 = N.CharIndexToX(4);
    int Differ = 0;
    for (int Y = 0; Y < 28; ++Y)
        for (int X = 0; X < 160; ++X) {
            // Rows 3 to 24, which makes the 22 rows of the area checked at the end. Outside this
            // area not a single pixel may change.
            const bool Inside = X >= X1 && X < X2 && Y >= 3 && Y < 25;
            const QRgb A = Hidden.pixel(X, Y), B = Shown.pixel(X, Y);
            if (Inside)
                Differ += (A ^ B) == 0x00FFFFFF;
            else
                EXPECT_EQ(A, B) << X << "," << Y;
        }
    // The XOR of the colour bits is all ones only for an exact inversion, so every pixel of the
    // area, glyphs included, must have been inverted.
    EXPECT_EQ(Differ, (X2 - X1) * 22);
}

TEST(NumIOPaint, TextIsClippedToTheBox)
{
    TNumIO2 N;
    N.SetTextBoxWidth(20);
    N.SetAlignment(taLeftJustify);
    N.SetText("1234567890123");
    const QImage I = N.Render();
    // Nothing of the text right of the clip (35 + 20 - 1); the frame starts at 56.
    EXPECT_EQ(CountInRect(I, {54, 2, 56, 24}, clBlack), 0);
    // Shows that text was drawn at all; without it the zero count above would prove nothing.
    EXPECT_GT(CountInRect(I, {38, 2, 54, 24}, clBlack), 5);
}

TEST(NumIOPaint, CharIndexToXPerAlignment)
{
    TNumIO2 N;
    // Mixes digits with a narrower '.' on purpose. The way back from X to an index works with an
    // average character width, so it may be off by one below.
    N.SetText("123.45");
    // Differences of two positions, in which the offset of the current alignment cancels out. TW
    // is the width of the whole text and CW that of its first two characters.
    const int TW = N.CharIndexToX(6) - N.CharIndexToX(0);
    const int CW = N.CharIndexToX(2) - N.CharIndexToX(0);
    N.SetAlignment(taLeftJustify);
    EXPECT_EQ(N.CharIndexToX(2), 35 + CW + 4);
    N.SetAlignment(taRightJustify);
    EXPECT_EQ(N.CharIndexToX(2), 35 + 80 - TW + CW - 2);
    N.SetAlignment(taCenter);
    EXPECT_EQ(N.CharIndexToX(2), 35 + (80 - TW) / 2 + CW + 2);
    // And back: each boundary maps to its index.
    for (int I = 0; I <= 6; ++I)
        EXPECT_NEAR(N.XToCharIndex(N.CharIndexToX(I)), I, 1) << I;
    // Positions far outside give the nearest end of the text, 0 or its length of 6.
    EXPECT_EQ(N.XToCharIndex(-1000), 0);
    EXPECT_EQ(N.XToCharIndex(1000), 6);
}

TEST(NumIOPaint, XToCharIndexSurvivesAZeroAverageWidth)
{
    TNumIO2 N;
    TFont Tiny;
    // Characters this small can have an average width that rounds to 0, which must not become a
    // divisor. The loop mainly shows that the call returns an index no greater than the text's
    // length.
    Tiny.SetHeight(-1);
    N.SetFont(Tiny);
    N.SetText(std::string(200, '1'));
    for (int X : {-5, 0, 40, 75, 200})
        EXPECT_LE(N.XToCharIndex(X), 200);
    // An empty text has no average width either, as there are no characters to divide by.
    TNumIO2 Empty;
    EXPECT_EQ(Empty.XToCharIndex(50), 0);
}

// Many limits depend on the values set before, so the order of the calls is part of the test: a
// line moved up or down meets other limits.
TEST(NumIOSetters, ClampsInTheirOrder)
{
    TNumIO2 N;
    SetUpZoom(N);
    N.SetButHeight(100);
    EXPECT_EQ(N.ButHeight(), 35);
    N.SetButHeight(5);
    EXPECT_EQ(N.ButHeight(), 18);
    N.SetHeight(10);
    EXPECT_EQ(N.height(), 18);
    EXPECT_EQ(N.ButHeight(), 18);
    // The height has to come first: at a height of 18 the buttons could not be set back to 23.
    N.SetHeight(35);
    N.SetButHeight(23);
    N.SetHeight(20); // the buttons follow a lower height at once, shown or not
    EXPECT_EQ(N.ButHeight(), 20);
    N.SetHeight(35);
    N.SetButHeight(23);

    N.SetButWidth(3);
    EXPECT_EQ(N.ButWidth(), 8);
    N.SetButWidth(99);
    EXPECT_EQ(N.ButWidth(), 50);
    N.SetButSpace(-4);
    EXPECT_EQ(N.ButSpace(), 0);
    N.SetButSpace(70);
    EXPECT_EQ(N.ButSpace(), 50);
    // A negative space is ignored and the old 65 stays, unlike ButSpace above, which goes to 0.
    // Too large a value is cut to the control's width.
    N.SetLeftSpace(-1);
    EXPECT_EQ(N.LeftSpace(), 65);
    N.SetLeftSpace(500);
    EXPECT_EQ(N.LeftSpace(), 155);

    N.SetGaugeWidth(5); // at least 10 ...
    EXPECT_EQ(N.GaugeWidth(), 10);
    // 155 - 1 = 154. That leaves 155 - 154 = 1 for the margin in the next step, so asking for 50
    // changes nothing.
    N.SetGaugeWidth(500); // ... at most Width - GaugeLeftMargin
    EXPECT_EQ(N.GaugeWidth(), 154);
    N.SetGaugeLeftMargin(50); // at most Width - GaugeWidth
    EXPECT_EQ(N.GaugeLeftMargin(), 1);
    N.SetGaugeLeftMargin(-3);
    EXPECT_EQ(N.GaugeLeftMargin(), 0);
    // 35 - 3 - 18 = 14, which keeps 18 rows for the box. Once the gauge is down to 3 rows, the top
    // margin has the same limit of 14.
    N.SetGaugeHeight(50); // at most Height - GaugeTopMargin - 18
    EXPECT_EQ(N.GaugeHeight(), 14);
    N.SetGaugeHeight(1);
    EXPECT_EQ(N.GaugeHeight(), 3);
    N.SetGaugeTopMargin(40); // at most Height - GaugeHeight - 18
    EXPECT_EQ(N.GaugeTopMargin(), 14);
    N.SetGaugeTopMargin(-1);
    EXPECT_EQ(N.GaugeTopMargin(), 0);

    N.SetColorScheme(csSystem);
    EXPECT_EQ(N.ColorShadow(), clBtnShadow);
    EXPECT_EQ(N.ColorHighlight(), clBtnHighlight);
}

TEST(NumIOSetters, AutoSizeTakesTheTextHeight)
{
    TNumIO2 N;
    N.SetAutoSize(true);
    const QImage I = N.Render();
    EXPECT_EQ(I.height(), N.height());
    // The text height depends on the font, so only limits are checked: no less than the smallest
    // height of 18 and below the default of 28.
    EXPECT_GE(N.height(), 18);
    EXPECT_LT(N.height(), 28);
    EXPECT_EQ(N.ButHeight(), N.height()); // the default 28 follows the lower height
}

TEST(NumIOProperties, StreamedInOrderAndTranslatable)
{
    TNumIO2 N;
    SetUpZoom(N);
    const QMetaObject* M = N.metaObject();
    std::vector<std::string> Names;
    // Starting at propertyOffset leaves out what the base classes declare. The meta-object lists
    // properties in the order of their declaration, so moving a declaration in the class makes
    // this test fail.
    for (int I = M->propertyOffset(); I < M->propertyCount(); ++I)
        Names.emplace_back(M->property(I).name());
    const std::vector<std::string> Expected = {"Text",
                                               "Value",
                                               "InputFormat",
                                               "FixPointDecPlaces",
                                               "SignificantDigits",
                                               "DecPlaceSep",
                                               "RangeLow",
                                               "RangeHigh",
                                               "ButIncrem",
                                               "Beep",
                                               "LeftSpace",
                                               "TextBoxWidth",
                                               "LeftText",
                                               "RightText",
                                               "LeftTextAlignment",
                                               "RightTextAlignment",
                                               "Alignment",
                                               "FrameStyle",
                                               "ColorScheme",
                                               "ColorBoxBG",
                                               "ColorBoxText",
                                               "ColorOutBG",
                                               "ColorOutText",
                                               "ColorWarnBG",
                                               "ColorWarnText",
                                               "ButVisible",
                                               "But3D",
                                               "ButWidth",
                                               "ButHeight",
                                               "ButSpace",
                                               "ButColor",
                                               "GaugeVisible",
                                               "GaugeWidth",
                                               "GaugeHeight",
                                               "GaugeLeftMargin",
                                               "GaugeTopMargin",
                                               "GaugeColor",
                                               "GaugeColorBg",
                                               "GaugeColorFrame",
                                               "GaugeFrameStyle",
                                               "AutoSize",
                                               "HideSelection",
                                               "ReadOnly"};
    EXPECT_EQ(Names, Expected);

    // What a form translator does: find the marked string properties and write them back.
    int Marked = 0;
    // Starts at 0 this time, so inherited string properties are searched too. The object name is
    // skipped because it identifies the control and is not a text on the screen.
    for (int I = 0; I < M->propertyCount(); ++I) {
        const QMetaProperty P = M->property(I);
        if (P.typeId() != QMetaType::QString ||
            QLatin1String(P.name()) == QLatin1String("objectName"))
            continue;
        const QString V = P.read(&N).toString();
        if (V.startsWith(QLatin1String("LX_"))) {
            ++Marked;
            EXPECT_TRUE(P.write(&N, QString::fromUtf8("Vergr\xC3\xB6\xC3\x9F"
                                                      "erung")));
        }
    }
    EXPECT_EQ(Marked, 1);
    // The property takes Unicode, while LeftText holds one byte per character: the two-byte UTF-8
    // sequences C3 B6 and C3 9F arrive as F6 and DF. The literals are split because the following
    // 'e' would be read as part of the hex escape.
    EXPECT_EQ(N.LeftText(), "Vergr\xF6\xDF"
                            "erung");
    // Writing the caption through its property must not disturb the number.
    EXPECT_EQ(N.property("Text").toString(), QStringLiteral("0.80"));
}

TEST(NumIOAssign, CopiesDesignValuesAndText)
{
    TNumIO2 Source;
    SetUpZoom(Source);
    Source.SetAlignment(taLeftJustify);
    Source.SetSelStart(1);
    Source.SetSelEnd(3);
    // Starts with the defaults, a LeftSpace of 35 among them, so the values found below can only
    // have come from Source.
    TNumIO2 Dest;
    Source.AssignTo(Dest);
    EXPECT_EQ(Dest.Text(), "0.80");
    EXPECT_EQ(Dest.LeftSpace(), 65);
    EXPECT_EQ(Dest.TextBoxWidth(), 65);
    EXPECT_EQ(Dest.LeftText(), "LX_Zoom");
    EXPECT_EQ(Dest.Alignment(), taLeftJustify);
    // An exact comparison is right here, since the number is copied and not computed again.
    EXPECT_EQ(Dest.RangeLow(), 0.2);
    EXPECT_EQ(Dest.RangeHigh(), 2);
    EXPECT_TRUE(Dest.ReadOnly());
    EXPECT_EQ(Dest.SelStart(), 1);
    EXPECT_EQ(Dest.SelEnd(), 3);
    // SetUpZoom switched them on in Source, so false means that Dest kept its own setting.
    EXPECT_FALSE(Dest.ButVisible()) << "the buttons are not among the copied values";
}

} // namespace
