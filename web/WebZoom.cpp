#include "web/WebZoom.h"

#include <algorithm>
#include <cmath>

namespace {

// The main form's settings of its zoom control, as pixel columns and rows of the control.
constexpr int Height = 35;
constexpr int BoxLeft = 65;
constexpr int BoxRight = BoxLeft + 65;
constexpr int RowBottom = Height - (8 + 3 + 1); // the gauge's band lies below
constexpr TRect Buttons{BoxRight + 3, 0, BoxRight + 3 + 18, 23};
constexpr TRect Gauge{1, RowBottom + 3, 1 + 152, RowBottom + 3 + 8};

TFont ControlFont(TColor Color)
{
    TFont Font;
    Font.SetHeight(-13);
    Font.Color = Color;
    return Font;
}

void Line(TCanvas& C, TColor Color, int X1, int Y1, int X2, int Y2)
{
    C.Pen.Color = Color;
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// A sunken well: gray outline, black inner shadow at left and top, white light at right and
// bottom.
void Well(TCanvas& C, TColor Fill, int L, int T, int R, int B)
{
    C.Pen.Color = clGray;
    C.Brush.Color = Fill;
    C.Brush.Style = bsSolid;
    C.Rectangle(L, T, R, B);
    Line(C, clBlack, L + 1, B - 2, L + 1, T + 1);
    C.LineTo(R - 1, T + 1);
    Line(C, clWhite, L + 1, B, R, B);
    C.LineTo(R, T - 1);
}

// Up above down, each raised, with a small triangle of 2, 4 and 6 pixels.
void SpinButtons(TCanvas& C, const TRect& B)
{
    const int Half = B.Height() / 2;
    for (const int Top : {B.Top, B.Top + Half}) {
        const int Bottom = Top + Half;
        C.Pen.Color = clGray;
        C.Brush.Color = clSilver;
        C.Brush.Style = bsSolid;
        C.Rectangle(B.Left, Top, B.Right, Bottom);
        Line(C, clWhite, B.Left + 1, Bottom - 2, B.Left + 1, Top + 1);
        C.LineTo(B.Right - 1, Top + 1);
        Line(C, clBlack, B.Left, Bottom - 1, B.Right - 1, Bottom - 1);
        C.LineTo(B.Right - 1, Top - 1);
        const int CX = B.Left + B.Width() / 2 - 1;
        const int Apex = Top + Half / 2 - 2;
        for (int Row = 0; Row < 3; ++Row) {
            const int Y = Top == B.Top ? Apex + Row : Apex + 4 - Row;
            Line(C, clBlack, CX - Row, Y, CX + 2 + Row, Y);
        }
    }
}

} // namespace

TWebZoom::TWebZoom()
{
    FNumber.SetInputFormat(itFloat);
    FNumber.SetFixPointDecPlaces(2);
    FNumber.SetSignificantDigits(6);
    FNumber.SetRangeLow(Low);
    FNumber.SetRangeHigh(High);
}

void TWebZoom::SetValue(double V)
{
    FNumber.SetValue(V > High ? High : !(V >= Low) ? Low : V);
}

TWebZoom::TPart TWebZoom::PartAt(int X, int Y, int GaugeSlack) const
{
    if (Y > RowBottom && Gauge.Left - GaugeSlack <= X && X <= Gauge.Right + GaugeSlack)
        return TPart::Gauge;
    if (Buttons.Left < X && X < Buttons.Right && Buttons.Top < Y && Y < Buttons.Bottom)
        return Y <= Buttons.Top + Buttons.Height() / 2 ? TPart::Up : TPart::Down;
    return TPart::None;
}

double TWebZoom::GaugeValueAt(int X) const
{
    const double V = Low + static_cast<double>(X - Gauge.Left) / Gauge.Width() * (High - Low);
    return std::clamp(V, Low, High);
}

void TWebZoom::Paint(TCanvas& C, int Left, int Top, const std::string& Caption) const
{
    const TRect Saved = C.ClipRect();
    C.SetClipRect({Left, Top, Left + Buttons.Right + 2, Top + Height});
    const auto At = [&](TRect R) {
        return TRect{R.Left + Left, R.Top + Top, R.Right + Left, R.Bottom + Top};
    };

    C.Font = ControlFont(clBlack);
    C.Brush.Style = bsClear;
    const int TH = C.TextHeight("0");
    const int Y = Top + (RowBottom - TH) / 2;
    C.TextOut(Left + BoxLeft - C.TextWidth(Caption) - 5, Y, Caption);

    SpinButtons(C, At(Buttons));

    const TRect G = At(Gauge);
    Well(C, clSilver, G.Left, G.Top, G.Right, G.Bottom);
    const double Share = (Value() - Low) / (High - Low);
    C.Pen.Color = clNavy;
    C.Brush.Color = clNavy;
    const int Filled =
        static_cast<int>(std::nearbyint((G.Width() - 3) * std::clamp(Share, 0.0, 1.0)));
    if (Filled > 0)
        C.Rectangle(G.Left + 2, G.Top + 2, G.Left + 2 + Filled, G.Bottom - 1);

    Well(C, clWhite, Left + BoxLeft, Top, Left + BoxRight + 2, Top + RowBottom - 1);
    C.Brush.Style = bsClear;
    const int TW = C.TextWidth(Text());
    C.TextOut(Left + BoxLeft + (BoxRight - BoxLeft - TW) / 2 + 2, Y, Text());
    C.SetClipRect(Saved);
}
