#include "platform/gui/QtTextEngine.h"

#include "platform/gui/CodePage.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/QtImage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

TQtTextEngine::TQtTextEngine() : FPrevious(TextEngine())
{
    SetTextEngine(this);
}

TQtTextEngine::~TQtTextEngine()
{
    if (TextEngine() == this)
        SetTextEngine(FPrevious);
}

const TFontCache* TQtTextEngine::FontOf(const TFont& Font)
{
    if (!qGuiApp)
        return nullptr;
    auto Found = std::find_if(FFonts.begin(), FFonts.end(),
                              [&](const auto& Entry) { return Entry && Entry->Matches(Font); });
    if (Found == FFonts.end()) {
        Found = FFonts.end() - 1; // the one used longest ago makes room
        *Found = std::make_unique<TFontCache>(Font);
    }
    std::rotate(FFonts.begin(), Found, Found + 1);
    return FFonts.front().get();
}

int TQtTextEngine::Width(const TFont& Font, std::string_view Text)
{
    const TFontCache* F = FontOf(Font);
    return F ? F->Metrics.horizontalAdvance(FromCp1252(Text)) : 0;
}

int TQtTextEngine::Height(const TFont& Font)
{
    const TFontCache* F = FontOf(Font);
    return F ? F->Metrics.height() : 0;
}

int TQtTextEngine::Ascent(const TFont& Font)
{
    const TFontCache* F = FontOf(Font);
    return F ? F->Metrics.ascent() : 0;
}

void TQtTextEngine::Draw(TImage& Image, const TRect& Clip, const TFont& Font, int X, int Y,
                         std::string_view Text, std::uint32_t Pixel)
{
    const TFontCache* F = FontOf(Font);
    if (!F)
        return;
    QImage Target = AsQImage(Image);
    QPainter P(&Target);
    P.setClipRect(QRect(Clip.Left, Clip.Top, Clip.Width(), Clip.Height()));
    P.setFont(F->Font);
    const TColor Ink = ColorOfPixel(Pixel, Image.Order());
    P.setPen(QColor(RedOf(Ink), GreenOf(Ink), BlueOf(Ink)));
    P.drawText(X, Y + F->Metrics.ascent(), FromCp1252(Text));
}

int TQtTextEngine::PixelsPerInch()
{
    // Layouts are in device-independent pixels at 96 per inch (Qt scales them to the device).
    // Platforms that report less use a point-per-pixel convention (macOS, offscreen: 72) and
    // would shrink every text against its layout, so only a higher, user-chosen resolution
    // counts. Read once: fonts measured earlier must stay valid.
    static int Cached = 0;
    if (Cached)
        return Cached;
    if (!qGuiApp)
        return 96;
    const QString Platform = QGuiApplication::platformName();
    int Dpi = 96;
    if (Platform != QLatin1String("offscreen") && Platform != QLatin1String("minimal"))
        if (const QScreen* Screen = QGuiApplication::primaryScreen())
            Dpi = std::max(96, static_cast<int>(std::lround(Screen->logicalDotsPerInchY())));
    Cached = Dpi;
    return Cached;
}
