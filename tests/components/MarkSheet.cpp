// Writes a picture of all 52 marks and the six frame styles, enlarged four times on a grid,
// for looking at the drawing base with one's own eyes: mark_sheet OUT.png

#include "components/ZYL_zylbase.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/QtTextEngine.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

constexpr int Cell = 21, Columns = 13, MarkRows = 4, LabelHeight = 12;
constexpr int FrameW = 40, FrameH = 30, FrameCell = FrameH + 8;
// 13 * 21 = 273 pixels; the height below is 4 * 33 + 12 + 38 = 182.
constexpr int Width = Columns * Cell;
constexpr int Height = MarkRows * (Cell + LabelHeight) + LabelHeight + FrameCell;
constexpr TColor Grid = RGBColor(220, 220, 235), Ink = clNavy;

void Label(TCanvas& C, int X, int Y, const std::string& Text)
{
    // A clear brush keeps the text from painting a background box. It is set back to solid at the
    // end because the callers set only the brush colour before they fill.
    C.Brush.Style = bsClear;
    C.Font.Color = clGray;
    C.Font.SetHeight(-9);
    C.TextOut(X, Y, Text);
    C.Brush.Style = bsSolid;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    const TQtTextEngine Text;
    // Checked after the application object exists, since Qt takes the options it knows out of
    // argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mark_sheet OUT.png\n");
        return 2;
    }
    TBitmap B(Width, Height);
    TCanvas& C = B.Canvas();
    C.Brush.Color = clWhite;
    C.FillRect({0, 0, Width, Height});
    for (int Mark = 0; Mark <= LastMark; ++Mark) {
        // Mark 14 lands in column 1, row 1: X = 21, Y = 33.
        const int X = (Mark % Columns) * Cell, Y = (Mark / Columns) * (Cell + LabelHeight);
        C.Pen.Color = Grid;
        C.Brush.Color = clWhite;
        C.Rectangle(X, Y + LabelHeight, X + Cell + 1, Y + LabelHeight + Cell + 1);
        Label(C, X + 2, Y, std::to_string(Mark));
        C.Pen.Color = Ink;
        C.Brush.Color = clRed; // must not show: filled marks fill in the pen colour
        DrawMark(C, static_cast<std::uint8_t>(Mark), X + Cell / 2, Y + LabelHeight + Cell / 2);
    }
    // Indexed by the style's value, so the order must follow the enumeration.
    const char* Names[] = {"None", "Simple", "Lowered", "Raised", "Embossed", "Engraved"};
    const int Top = MarkRows * (Cell + LabelHeight);
    for (int Style = fsNone; Style <= fsEngraved; ++Style) {
        // Each style gets 273 / 6 = 45 pixels for a frame 40 wide; the last one starts at 227 and
        // ends before 267.
        const int X = Style * (Width / 6) + 2;
        Label(C, X, Top, Names[Style]);
        C.Brush.Color = clBtnFace;
        C.FillRect({X, Top + LabelHeight + 4, X + FrameW, Top + LabelHeight + 4 + FrameH});
        // DrawFrame includes its right and bottom edge while FillRect stops before them, hence the
        // - 1.
        DrawFrame(C, static_cast<TFrameStyle>(Style), X, Top + LabelHeight + 4, X + FrameW - 1,
                  Top + LabelHeight + 4 + FrameH - 1, clWhite, clSilver, clGray, clBlack, clBlack);
    }
    // Fast transformation repeats pixels instead of blending them, so each one stays a sharp 4 x 4
    // block.
    const QImage Big = AsQImage(B.Image()).scaled(Width * 4, Height * 4, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation);
    if (!Big.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "mark_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
