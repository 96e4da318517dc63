#include "web/StbTextEngine.h"

#include "common/Windows1252.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stb_truetype.h>
#include <stdexcept>

namespace {

// The slant of synthesised italics, as a run over a rise.
constexpr double ItalicSlant = 0.2;
// A pixel is ink from this coverage (of 255) on: two fifths keep thin strokes such as a comma's
// tail, which half would lose at the form's 13 pixels.
constexpr unsigned char InkCoverage = 100;
// A zero height picks the default, 8 points at 96 pixels per inch.
constexpr int DefaultEmPixels = 11;

std::unique_ptr<stbtt_fontinfo> LoadFace(std::span<const unsigned char> Bytes)
{
    auto Face = std::make_unique<stbtt_fontinfo>();
    const int Offset = Bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(Bytes.data(), 0);
    if (Offset < 0 || !stbtt_InitFont(Face.get(), Bytes.data(), Offset))
        throw std::invalid_argument("not a TrueType face");
    return Face;
}

} // namespace

struct TStbTextEngine::TGlyph {
    // The ink's box from the pen position on the baseline.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Ink; // Width x Height, 1 where inked
    int Advance = 0;
};

struct TStbTextEngine::TSizedFace {
    const stbtt_fontinfo* Face;
    int Height; // as the font asks for it
    bool Bold;
    bool Italic;
    float Scale;
    int Ascent;
    int Descent;
    std::array<std::optional<TGlyph>, 256> Glyphs;

    bool Matches(const TFont& Font) const
    {
        return Height == Font.Height() && Bold == bool(Font.Style & fsBold) &&
               Italic == bool(Font.Style & fsItalic);
    }
};

TStbTextEngine::TStbTextEngine(std::span<const unsigned char> Regular,
                               std::span<const unsigned char> Bold)
    : FRegular(LoadFace(Regular)), FBold(LoadFace(Bold))
{}

TStbTextEngine::~TStbTextEngine() = default;

// A negative height is the em without internal leading, a positive one the whole cell, as the
// canvas's fonts have it. The cell reaches from the ascender, rounded up, to the descender,
// rounded down, as hinted metrics do.
TStbTextEngine::TSizedFace& TStbTextEngine::FaceOf(const TFont& Font)
{
    auto Found = std::find_if(FSized.begin(), FSized.end(),
                              [&](const auto& Sized) { return Sized->Matches(Font); });
    if (Found == FSized.end()) {
        auto Sized = std::make_unique<TSizedFace>();
        Sized->Face = (Font.Style & fsBold) ? FBold.get() : FRegular.get();
        Sized->Height = Font.Height();
        Sized->Bold = Font.Style & fsBold;
        Sized->Italic = Font.Style & fsItalic;
        const int H = Font.Height();
        Sized->Scale = H > 0   ? stbtt_ScaleForPixelHeight(Sized->Face, float(H))
                       : H < 0 ? stbtt_ScaleForMappingEmToPixels(Sized->Face, float(-H))
                               : stbtt_ScaleForMappingEmToPixels(Sized->Face, DefaultEmPixels);
        int Ascender = 0, Descender = 0, LineGap = 0;
        stbtt_GetFontVMetrics(Sized->Face, &Ascender, &Descender, &LineGap);
        Sized->Ascent = static_cast<int>(std::ceil(Ascender * Sized->Scale));
        Sized->Descent = static_cast<int>(std::ceil(-Descender * Sized->Scale));
        FSized.push_back(std::move(Sized));
        Found = FSized.end() - 1;
    }
    std::rotate(FSized.begin(), Found, Found + 1);
    return *FSized.front();
}

const TStbTextEngine::TGlyph& TStbTextEngine::GlyphOf(TSizedFace& Sized, unsigned char Byte)
{
    std::optional<TGlyph>& Slot = Sized.Glyphs[Byte];
    if (Slot)
        return *Slot;
    TGlyph& G = Slot.emplace();
    const int Index =
        stbtt_FindGlyphIndex(Sized.Face, static_cast<int>(Windows1252ToUnicode(Byte)));
    int AdvanceWidth = 0, LeftBearing = 0;
    stbtt_GetGlyphHMetrics(Sized.Face, Index, &AdvanceWidth, &LeftBearing);
    G.Advance = static_cast<int>(std::lround(AdvanceWidth * Sized.Scale));

    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(Sized.Face, Index, Sized.Scale, Sized.Scale, 0, 0, &X0, &Y0,
                                    &X1, &Y1);
    const int W = X1 - X0, H = Y1 - Y0;
    if (W <= 0 || H <= 0)
        return G;
    std::vector<unsigned char> Coverage(std::size_t(W) * std::size_t(H));
    stbtt_MakeGlyphBitmapSubpixel(Sized.Face, Coverage.data(), W, H, W, Sized.Scale, Sized.Scale, 0,
                                  0, Index);
    // Italics lean each row right by its height above the baseline.
    const auto Lean = [&](int Row) {
        return Sized.Italic ? static_cast<int>(std::lround(-(Y0 + Row) * ItalicSlant)) : 0;
    };
    const int MinLean = std::min(Lean(0), Lean(H - 1));
    const int MaxLean = std::max(Lean(0), Lean(H - 1));
    G.Left = X0 + MinLean;
    G.Top = Y0;
    G.Width = W + MaxLean - MinLean;
    G.Height = H;
    G.Ink.assign(std::size_t(G.Width) * std::size_t(H), 0);
    for (int Row = 0; Row < H; ++Row) {
        const int Shift = Lean(Row) - MinLean;
        for (int Col = 0; Col < W; ++Col)
            G.Ink[std::size_t(Row) * std::size_t(G.Width) + std::size_t(Col + Shift)] =
                Coverage[std::size_t(Row) * std::size_t(W) + std::size_t(Col)] >= InkCoverage;
    }
    return G;
}

int TStbTextEngine::Width(const TFont& Font, std::string_view Text)
{
    TSizedFace& Sized = FaceOf(Font);
    int W = 0;
    for (const char C : Text)
        W += GlyphOf(Sized, static_cast<unsigned char>(C)).Advance;
    return W;
}

int TStbTextEngine::Height(const TFont& Font)
{
    const TSizedFace& Sized = FaceOf(Font);
    return Sized.Ascent + Sized.Descent;
}

int TStbTextEngine::Ascent(const TFont& Font)
{
    return FaceOf(Font).Ascent;
}

void TStbTextEngine::Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
                          std::string_view Text, std::uint32_t Pixel)
{
    TSizedFace& Sized = FaceOf(Font);
    const int Baseline = Y + Sized.Ascent;
    const auto Fill = [&](int Left, int Top, int Width, int Height, const std::uint8_t* Ink) {
        const int RowFrom = std::max(Top, Clip.Top), RowTo = std::min(Top + Height, Clip.Bottom);
        const int ColFrom = std::max(Left, Clip.Left), ColTo = std::min(Left + Width, Clip.Right);
        for (int Row = RowFrom; Row < RowTo; ++Row) {
            std::uint32_t* Line = Image.Row(Row);
            for (int Col = ColFrom; Col < ColTo; ++Col)
                if (!Ink ||
                    Ink[std::size_t(Row - Top) * std::size_t(Width) + std::size_t(Col - Left)])
                    Line[Col] = Pixel;
        }
    };
    int PenX = X;
    for (const char C : Text) {
        const TGlyph& G = GlyphOf(Sized, static_cast<unsigned char>(C));
        Fill(PenX + G.Left, Baseline + G.Top, G.Width, G.Height, G.Ink.data());
        PenX += G.Advance;
    }
    // Rules one em-fifteenth thick: below the baseline, and through the middle of small letters.
    const int Thickness = std::max(1, (Sized.Ascent + Sized.Descent) / 15);
    if (Font.Style & fsUnderline)
        Fill(X, Baseline + 1, PenX - X, Thickness, nullptr);
    if (Font.Style & fsStrikeOut)
        Fill(X, Baseline - Sized.Ascent / 3, PenX - X, Thickness, nullptr);
}
