// Text of the canvas: Qt draws the glyphs, the canvas decides the cell and its background.

#include "platform/gui/Canvas.h"
#include "platform/gui/CodePage.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Raster.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace {

template <std::size_t N>
const TFontCache* FontOf(std::array<std::shared_ptr<TFontCache>, N>& Cache, const TFont& Font)
{
    if (!qGuiApp)
        return nullptr;
    auto Found = std::find_if(Cache.begin(), Cache.end(),
                              [&](const auto& Entry) { return Entry && Entry->Matches(Font); });
    if (Found == Cache.end()) {
        Found = Cache.end() - 1; // the one used longest ago makes room
        *Found = std::make_shared<TFontCache>(Font);
    }
    std::rotate(Cache.begin(), Found, Found + 1);
    return Cache.front().get();
}

} // namespace

int TCanvas::TextWidth(std::string_view Text) const
{
    const TFontCache* F = FontOf(FFontCache, Font);
    return F ? F->Metrics.horizontalAdvance(FromCp1252(Text)) : 0;
}

int TCanvas::TextHeight(std::string_view) const
{
    // The cell height of the font, whatever the text, as the classic text metrics give it.
    const TFontCache* F = FontOf(FFontCache, Font);
    return F ? F->Metrics.height() : 0;
}

void TCanvas::TextOut(int X, int Y, std::string_view Text)
{
    PaintText(ClipRect(), false, X, Y, Text);
}

void TCanvas::TextRect(const TRect& Clip, int X, int Y, std::string_view Text)
{
    PaintText(Clip, true, X, Y, Text);
}

void TCanvas::PaintText(const TRect& Clip, bool FillClip, int X, int Y, std::string_view Text)
{
    const TFontCache* F = FontOf(FFontCache, Font);
    const TRect Area = Raster::Intersect(Clip, ClipRect());
    if (!F || Raster::IsEmpty(Area))
        return;
    const QString S = FromCp1252(Text);
    if (Brush.Style == bsSolid) {
        const TRect Cell{X, Y, X + F->Metrics.horizontalAdvance(S), Y + F->Metrics.height()};
        FillRect(FillClip ? Area : Raster::Intersect(Cell, Area));
    }
    QPainter P(FImage);
    P.setClipRect(QRect(Area.Left, Area.Top, Area.Width(), Area.Height()));
    P.setFont(F->Font);
    P.setPen(QColor::fromRgb(ColorToRGB(Font.Color)));
    P.drawText(X, Y + F->Metrics.ascent(), S);
}
