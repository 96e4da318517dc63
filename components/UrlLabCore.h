#pragma once
// The URL label without a window: its caption, fonts, colour, alignment and wrapping, the size
// its caption takes, and the painting of every pixel into a bitmap. TUrlLab is the desktop
// widget on top (hover, click, the shell); a front end without Qt draws the same label from
// this core alone. Size and enabled state come from the hooks a widget overrides.

#include "common/Alignment.h"
#include "common/Color.h"
#include "common/Geometry.h"
#include "platform/gui/Bitmap.h"

#include <string>

class TUrlLabCore {
public:
    virtual ~TUrlLabCore() = default;

    // --- Where the label stands (a widget answers from its window).
    virtual int ClientWidth() const { return FClientWidth; }
    virtual int ClientHeight() const { return FClientHeight; }
    virtual bool ControlEnabled() const { return true; }
    void SetClientSize(int Width, int Height);

    // --- Look.
    const std::string& Caption() const { return FCaption; }
    const TFont& Font() const { return FFont; }
    const TFont& FontActive() const { return FFontActive; }
    TColor Color() const { return FColor; }
    bool WordWrap() const { return FWordWrap; }
    // When set, the label takes the size of its caption.
    bool AutoSize() const { return FAutoSize; }

    // The caption's size in Font: its widest line by the height of its lines. A wrapped
    // caption breaks at the client width and keeps it.
    TPoint CaptionExtent() const;

    // Draws the label at its client size into Bmp, which takes that size.
    void RenderInto(TBitmap& Bmp) const;

protected:
    std::string FCaption;
    TFont FFont;
    TFont FFontActive;
    TColor FColor = clBtnFace;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = false;
    bool FAutoSize = true;

private:
    // Measures the caption between paints.
    mutable TBitmap FMeasure{1, 1};
    int FClientWidth = 0;
    int FClientHeight = 0;
};
