#include "components/UrlLabCore.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/SystemColors.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

void AddWrapped(const TCanvas& C, std::string_view Paragraph, int Width,
                std::vector<std::string>& Lines)
{
    std::string Line;
    std::size_t At = 0;
    while (At <= Paragraph.size()) {
        std::size_t End = Paragraph.find(' ', At);
        if (End == std::string_view::npos)
            End = Paragraph.size();
        const std::string_view Word = Paragraph.substr(At, End - At);
        const std::string Joined =
            Line.empty() ? std::string(Word) : Line + ' ' + std::string(Word);
        if (!Line.empty() && C.TextWidth(Joined) > Width) {
            Lines.push_back(Line);
            Line = std::string(Word);
        } else {
            Line = Joined;
        }
        At = End + 1;
    }
    Lines.push_back(Line);
}

// The caption's lines: broken at line breaks and, with WordWrap, between words that would
// run past Width (a word wider than Width keeps a line of its own).
std::vector<std::string> LinesOf(const TCanvas& C, const std::string& Text, int Width, bool Wrap)
{
    std::vector<std::string> Lines;
    std::size_t At = 0;
    while (true) {
        const std::size_t End = Text.find('\n', At);
        std::string_view Paragraph(Text.data() + At,
                                   (End == std::string::npos ? Text.size() : End) - At);
        if (!Paragraph.empty() && Paragraph.back() == '\r')
            Paragraph.remove_suffix(1);
        if (Wrap)
            AddWrapped(C, Paragraph, Width, Lines);
        else
            Lines.emplace_back(Paragraph);
        if (End == std::string::npos)
            return Lines;
        At = End + 1;
    }
}

} // namespace

void TUrlLabCore::SetClientSize(int Width, int Height)
{
    FClientWidth = Width;
    FClientHeight = Height;
}

TPoint TUrlLabCore::CaptionExtent() const
{
    TCanvas& C = FMeasure.Canvas();
    C.Font = FFont;
    const int W = ClientWidth();
    const std::vector<std::string> Lines = LinesOf(C, FCaption, W, FWordWrap);
    int Widest = 0;
    for (const std::string& Line : Lines)
        Widest = std::max(Widest, C.TextWidth(Line));
    return {FWordWrap ? W : Widest, static_cast<int>(Lines.size()) * C.TextHeight("")};
}

void TUrlLabCore::RenderInto(TBitmap& Bmp) const
{
    const int W = ClientWidth(), H = ClientHeight();
    Bmp.SetSize(W, H);
    TCanvas& C = Bmp.Canvas();
    C.Brush = {FColor, bsSolid};
    C.FillRect({0, 0, W, H});
    C.Font = FFont;
    // The fixed link colours give way where a desktop palette makes them hard to read.
    C.Font.Color = ReadableOn(FFont.Color, FColor, ReadableOn(clHotLight, FColor, clBtnText));
    C.Brush.Style = bsClear;
    int Y = 0;
    for (const std::string& Line : LinesOf(C, FCaption, W, FWordWrap)) {
        const int TW = C.TextWidth(Line);
        const int X = FAlignment == taRightJustify ? W - TW
                      : FAlignment == taCenter     ? (W - TW) / 2
                                                   : 0;
        if (ControlEnabled()) {
            C.TextOut(X, Y, Line);
        } else { // engraved, as disabled texts are
            C.Font.Color = clBtnHighlight;
            C.TextOut(X + 1, Y + 1, Line);
            C.Font.Color = clBtnShadow;
            C.TextOut(X, Y, Line);
        }
        Y += C.TextHeight(Line);
    }
}
