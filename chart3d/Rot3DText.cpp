/*
 * Draws texts as stored pixel patterns. Centred and At both get the pattern from StampOf, then set
 * its pixels in the font's current colour. StampOf renders a text it does not hold on a scratch
 * bitmap and moves the entry it returns to the front of FStamps.
 */
#include "chart3d/Rot3DText.h"

#include "common/CheckedInt.h"
#include "platform/gui/Bitmap.h"

#include <algorithm>

namespace {

constexpr std::size_t Kept = 8;

// The pixels TextOut sets for Text in Font, as offsets from the cell's corner. The text is
// drawn with room of a cell's height around it, which italic overhangs and accents stay within.
TPixelPattern TextPixels(const TFont& Font, std::string_view Text, int Width, int Height)
{
    TPixelPattern Pattern;
    // At least 1, so that pixel (0, 0) lies in the margin and can serve as the ground even for a
    // cell without height.
    const int Pad = std::max(Height, 1);
    TBitmap Sheet(Width + 2 * Pad, Height + 2 * Pad);
    TCanvas& C = Sheet.Canvas();
    C.Brush.Color = clBlack;
    C.FillRect({0, 0, Sheet.Width(), Sheet.Height()});
    C.Font = Font;
    C.Font.Color = clWhite;
    C.Brush.Style = bsClear;
    C.TextOut(Pad, Pad, Text);
    const TImage& Image = Sheet.Image();
    const std::uint32_t Ground = Image.Row(0)[0];
    TRect Bounds{0, 0, 0, 0};
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X)
            if (Image.Row(Y)[X] != Ground) {
                const TPoint P{X - Pad, Y - Pad};
                // The first pixel replaces the zero rectangle, which would otherwise stretch the
                // bounds to the cell's corner. Right and Bottom are exclusive.
                if (Pattern.Offsets.empty())
                    Bounds = {P.X, P.Y, P.X + 1, P.Y + 1};
                Bounds = {std::min(Bounds.Left, P.X), std::min(Bounds.Top, P.Y),
                          std::max(Bounds.Right, P.X + 1), std::max(Bounds.Bottom, P.Y + 1)};
                Pattern.Offsets.push_back(P);
            }
    Pattern.Bounds = Bounds;
    return Pattern;
}

} // namespace

const TTextStamps::TStamp& TTextStamps::StampOf(const TCanvas& Canvas, std::string_view Text)
{
    const TFont& F = Canvas.Font;
    const TTextEngine* Engine = TextEngine();
    auto Found = std::find_if(FStamps.begin(), FStamps.end(), [&](const TStamp& S) {
        // The colour is not compared: a pattern holds only positions, so one entry serves all
        // colours.
        return S.Height == F.Height() && S.Style == F.Style && S.Name == F.Name && S.Text == Text &&
               S.Engine == Engine;
    });
    if (Found == FStamps.end()) {
        if (FStamps.size() == Kept)
            FStamps.pop_back(); // the one used longest ago
        const int Width = Canvas.TextWidth(Text), Height = Canvas.TextHeight(Text);
        FStamps.push_back({Engine, F.Name, F.Style, F.Height(), std::string(Text), Width, Height,
                           TextPixels(F, Text, Width, Height)});
        // Looked up again because push_back may have moved the entries.
        Found = FStamps.end() - 1;
    }
    // The others keep their order: A B C D with C found becomes C A B D. The reference returned
    // holds only until the next call.
    std::rotate(FStamps.begin(), Found, Found + 1);
    return FStamps.front();
}

void TTextStamps::Centred(TCanvas& Canvas, int X, int Y, std::string_view Text)
{
    const TStamp& S = StampOf(Canvas, Text);
    // The half is truncated: a cell 7 wide centred on 100 starts at 97.
    Canvas.SetPixels(CheckedSub(X, CheckedDiv(S.CellWidth, 2)),
                     CheckedSub(Y, CheckedDiv(S.CellHeight, 2)), S.Pixels, Canvas.Font.Color);
}

int TTextStamps::At(TCanvas& Canvas, int X, int Y, std::string_view Text)
{
    const TStamp& S = StampOf(Canvas, Text);
    Canvas.SetPixels(X, Y, S.Pixels, Canvas.Font.Color);
    return S.CellHeight;
}
