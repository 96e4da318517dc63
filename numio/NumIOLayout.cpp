// Geometry of the numeric control: where the text, caret, buttons and gauge lie. Painting and the
// mouse read these same functions, so what is drawn is what is hit.

#include "numio/NumIOCore.h"

#include <algorithm>
#include <cmath>

TNumIOLayout TNumIO2Core::Layout() const
{
    const int BoxRight = FLeftSpace + FTextBoxWidth;
    const int RowBottom = ClientHeight() - GaugeBand();
    const int ButtonLeft = BoxRight + FButSpace;
    const int GaugeTop = RowBottom + FGaugeTopMargin;
    return {FLeftSpace,
            BoxRight,
            RowBottom,
            {ButtonLeft, 0, ButtonLeft + FButWidth, FButHeight},
            {FGaugeLeftMargin, GaugeTop, FGaugeLeftMargin + FGaugeWidth, GaugeTop + FGaugeHeight}};
}

int TNumIO2Core::GaugeBand() const
{
    return FGaugeVisible ? FGaugeHeight + FGaugeTopMargin + 1 : 0;
}

int TNumIO2Core::TextWidth(std::string_view S) const
{
    return FMeasure.Canvas().TextWidth(S);
}

int TNumIO2Core::TextOriginX(int TW) const
{
    const TNumIOLayout L = Layout();
    switch (FAlignment) {
    case taLeftJustify:
        return L.BoxLeft + 4;
    case taRightJustify:
        return L.BoxRight - TW - 2;
    case taCenter:
        break;
    }
    return L.BoxLeft + (L.BoxRight - L.BoxLeft - TW) / 2 + 2;
}

int TNumIO2Core::CharIndexToX(int I) const
{
    const std::string& T = Text();
    const auto Count = static_cast<std::size_t>(std::clamp(I, 0, static_cast<int>(T.size())));
    return TextOriginX(TextWidth(T)) + TextWidth(std::string_view(T).substr(0, Count));
}

int TNumIO2Core::XToCharIndex(int X) const
{
    const std::string& T = Text();
    if (T.empty())
        return 0;
    const int Len = static_cast<int>(T.size());
    const int TW = TextWidth(T);
    // A font narrower than a pixel per character still needs a divisor; with 1 the index
    // stays below TW, which is below Len.
    const int AW = std::max(TW / Len, 1);
    const int Z = std::max(X - TextOriginX(TW) + 1, 0);
    // The average width rounds, so a long text of narrow characters could point past its end.
    return std::min((std::min(TW, Z) + AW / 2) / AW, Len);
}

bool TNumIO2Core::InTextRow(int Y) const
{
    return 0 < Y && Y < Layout().RowBottom;
}

bool TNumIO2Core::InGauge(int X, int Y, int Slack) const
{
    const TNumIOLayout L = Layout();
    return FGaugeVisible && Y > L.RowBottom && L.Gauge.Left - Slack <= X &&
           X <= L.Gauge.Right + Slack;
}

// The rectangle's own edges do not count.
bool TNumIO2Core::InButtons(int X, int Y) const
{
    const TRect B = Layout().Buttons;
    return FButVisible && B.Left < X && X < B.Right && B.Top < Y && Y < B.Bottom;
}

double TNumIO2Core::GaugeValueAt(int X) const
{
    const double Low = RangeLow(), High = RangeHigh();
    const TRect Gauge = Layout().Gauge;
    // A control narrower than its margin can squeeze the gauge to nothing.
    const int GW = std::max(Gauge.Width(), 1);
    double V = Low + static_cast<double>(X - Gauge.Left) / GW * (High - Low);
    if (V < Low)
        V = Low;
    if (V > High)
        V = High;
    return V;
}

TNumIO2Core::TNumIO2Core()
{
    FMeasure.Canvas().Font = FFont;
}

void TNumIO2Core::SetClientSize(int Width, int Height)
{
    FClientWidth = Width;
    FClientHeight = Height;
}
