/*
 * Sets up the inherited numeric control for the zoom, limits its value, tells which part a point
 * hits and draws it through a picture of its own.
 */
#include "web/WebZoom.h"

TWebZoom::TWebZoom()
{
    SetClientSize(155, 35);
    FFont = FontOf("MS Sans Serif", 13, clBlack);
    FMeasure.Canvas().Font = FFont;
    FLeftSpace = 65;
    FTextBoxWidth = 65;
    FNumber.SetInputFormat(itFloat);
    FNumber.SetFixPointDecPlaces(2);
    FNumber.SetSignificantDigits(6);
    FNumber.SetRangeLow(Low);
    FNumber.SetRangeHigh(High);
    FButVisible = true;
    FButHeight = 23;
    FGaugeVisible = true;
    FGaugeLeftMargin = 1;
    FGaugeWidth = 152;
    FReadOnly = true;
    FCaretOn = false;
    FColorBoxBG = clWindow;
    FColorBoxText = clWindowText;
    FColorOutText = clBtnText;
}

void TWebZoom::SetValue(double V)
{
    // NaN fails every comparison, so !(V >= Low) catches it where V < Low would let it through.
    FNumber.SetValue(V > High ? High : !(V >= Low) ? Low : V);
}

TWebZoom::TPart TWebZoom::PartAt(int X, int Y, int GaugeSlack) const
{
    // The gauge is tested first, so where its slack reaches over the buttons the gauge wins.
    if (InGauge(X, Y, GaugeSlack))
        return TPart::Gauge;
    if (InButtons(X, Y))
        return Y <= Layout().ButtonMiddle() ? TPart::Up : TPart::Down;
    return TPart::None;
}

void TWebZoom::Paint(TCanvas& Canvas, int Left, int Top, std::string_view Caption)
{
    FLeftText = Caption;
    RenderInto(FPicture);
    Canvas.Draw(Left, Top, FPicture);
}
