#pragma once
// The desktop's text: Qt draws the glyphs of the fonts that Fonts.h makes of a TFont. The
// engine installs itself for its lifetime, and the engine installed before it again afterwards
// (create it after the QGuiApplication, so it goes first). Without a QGuiApplication it draws
// nothing and measures 0.

#include "platform/gui/TextEngine.h"

#include <array>
#include <memory>

struct TFontCache;

class TQtTextEngine final : public TTextEngine {
public:
    TQtTextEngine();
    ~TQtTextEngine() override;
    TQtTextEngine(const TQtTextEngine&) = delete;
    TQtTextEngine& operator=(const TQtTextEngine&) = delete;

    int Width(const TFont& Font, std::string_view Text) override;
    int Height(const TFont& Font) override;
    int Ascent(const TFont& Font) override;
    void Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
              std::string_view Text, std::uint32_t Pixel) override;
    // 96 unless the screen has a higher resolution (read once, with the first application).
    int PixelsPerInch() override;

private:
    const TFontCache* FontOf(const TFont& Font);

    TTextEngine* FPrevious;
    // The Qt fonts last built, the latest first. Building one costs far more than drawing its
    // text, and the controls draw in a few fonts at every paint.
    std::array<std::unique_ptr<TFontCache>, 8> FFonts;
};
