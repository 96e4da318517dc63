#pragma once
// Text of the web page: the canvas's glyphs rasterised from TrueType faces by stb_truetype.
// Every pixel is the ink or untouched (ink where the outline covers two fifths of it), so
// one text in one font is the same pixels wherever it lands and whichever browser runs it.
// Each face, size and character is rasterised once and kept.

#include "platform/gui/TextEngine.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stbtt_fontinfo;

class TStbTextEngine : public TTextEngine {
public:
    // The faces' bytes (TrueType files) must outlive the engine. Bold text takes Bold, all
    // other text Regular; italic text is slanted from the upright face.
    TStbTextEngine(std::span<const unsigned char> Regular, std::span<const unsigned char> Bold);
    ~TStbTextEngine() override;

    int Width(const TFont& Font, std::string_view Text) override;
    int Height(const TFont& Font) override;
    int Ascent(const TFont& Font) override;
    void Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
              std::string_view Text, std::uint32_t Pixel) override;

private:
    struct TGlyph;
    struct TSizedFace;

    TSizedFace& FaceOf(const TFont& Font);
    const TGlyph& GlyphOf(TSizedFace& Face, unsigned char Byte);

    std::unique_ptr<stbtt_fontinfo> FRegular;
    std::unique_ptr<stbtt_fontinfo> FBold;
    // The latest used first.
    std::vector<std::unique_ptr<TSizedFace>> FSized;
};
