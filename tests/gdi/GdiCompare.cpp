// Draws every case of the table with TCanvas and compares it pixel by pixel with what GDI drew
// (the file gdi_reference wrote under Wine). Prints each case that differs with its differing
// pixels and writes a picture of it, magnified: GDI | canvas | difference. Cases marked as
// Wine differences are reported but do not fail.
//
// Usage: gdi_compare REFERENCE_FILE PICTURE_DIR

#include "platform/gui/Bitmap.h"
#include "platform/gui/QtImage.h"
#include "platform/gui/QtTextEngine.h"
#include "tests/gdi/GdiCases.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace GdiCases;

namespace {

// Replays the calls in order on one canvas, so a pen, brush or position set by one call holds for
// those after it. It is the counterpart of Run in gdi_reference: a new TOp needs a branch in both.
void Run(TCanvas& C, const TCase& Case)
{
    for (const TCall& Call : Case.Calls) {
        const std::vector<TPoint>& P = Call.Points;
        // Calls with a single point or none get an empty rectangle, so P[1] is never read for
        // them. The corners are not put in order.
        const TRect R = P.size() >= 2 ? TRect{P[0].X, P[0].Y, P[1].X, P[1].Y} : TRect{};
        switch (Call.Op) {
        case TOp::Pen:
            C.Pen = Call.Pen;
            break;
        case TOp::Brush:
            C.Brush = Call.Brush;
            break;
        case TOp::MoveTo:
            C.MoveTo(P[0].X, P[0].Y);
            break;
        case TOp::LineTo:
            C.LineTo(P[0].X, P[0].Y);
            break;
        case TOp::Polyline:
            C.Polyline(P);
            break;
        case TOp::Polygon:
            C.Polygon(P);
            break;
        case TOp::Rectangle:
            C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
            break;
        case TOp::Ellipse:
            C.Ellipse(R.Left, R.Top, R.Right, R.Bottom);
            break;
        case TOp::FillRect:
            C.FillRect(R);
            break;
        case TOp::InvertRect:
            C.InvertRect(R);
            break;
        case TOp::SetPixel:
            C.SetPixel(P[0].X, P[0].Y, Call.Pen.Color);
            break;
        }
    }
}

QImage Drawn(const TCase& Case)
{
    TBitmap B(Case.Width, Case.Height);
    // The brush is borrowed to paint the background and then reset; the case's own first calls
    // choose its pen and brush.
    B.Canvas().Brush = {Background, bsSolid};
    B.Canvas().FillRect({0, 0, Case.Width, Case.Height});
    B.Canvas().Brush = {};
    Run(B.Canvas(), Case);
    // The copy has pixels of its own, so the result does not depend on B, which ends here.
    return AsQImage(B.Image()).copy();
}

constexpr int Zoom = 12;

// GDI | canvas | difference (differing pixels black, the rest pale), magnified with a grid.
QImage Picture(const QImage& Gdi, const QImage& Canvas)
{
    // Both images must have the same size, which main has checked against the case.
    const int W = Gdi.width(), H = Gdi.height(), Gap = Zoom;
    QImage Diff(W, H, QImage::Format_RGB32);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Diff.setPixel(X, Y, Gdi.pixel(X, Y) == Canvas.pixel(X, Y) ? 0xFFF0F0F0u : 0xFF000000u);
    // Three parts and two gaps: a case 20 by 16 gives 3 * 20 * 12 + 2 * 12 = 744 by 192 pixels.
    QImage Out(3 * W * Zoom + 2 * Gap, H * Zoom, QImage::Format_RGB32);
    Out.fill(0xFF808080u);
    QPainter P(&Out);
    int Left = 0;
    // The cast gives the three pointers one type; &Diff alone would be a pointer to non-const, and
    // the list's type could not be deduced.
    for (const QImage* Part : {&Gdi, &Canvas, static_cast<const QImage*>(&Diff)}) {
        P.drawImage(QRect(Left, 0, W * Zoom, H * Zoom), *Part);
        P.setPen(QColor(200, 200, 200));
        // Runs to W inclusive to close the grid on the right. That last line falls in the gap, or
        // outside the image for the third part, where it is clipped.
        for (int X = 0; X <= W; ++X)
            P.drawLine(Left + X * Zoom, 0, Left + X * Zoom, H * Zoom);
        for (int Y = 0; Y <= H; ++Y)
            P.drawLine(Left, Y * Zoom, Left + W * Zoom, Y * Zoom);
        Left += W * Zoom + Gap;
    }
    return Out;
}

// The next case of the reference file, or a null image at its end or on a malformed entry.
QImage ReadCase(std::istream& In, std::string& Name)
{
    int W = 0, H = 0;
    std::string Line;
    if (!std::getline(In, Line))
        return {};
    std::istringstream Header(Line);
    // The size limits stop a damaged header from asking for a huge or empty image.
    if (!(Header >> Name >> W >> H) || W <= 0 || H <= 0 || W > 4096 || H > 4096)
        return {};
    QImage I(W, H, QImage::Format_RGB32);
    // The pixels follow the header's newline directly, four bytes each and with no padding: a row
    // of 20 takes 80 bytes. The next header starts right after the last row.
    for (int Y = 0; Y < H; ++Y)
        if (!In.read(reinterpret_cast<char*>(I.scanLine(Y)), std::streamsize(W) * 4))
            return {};
    // The fourth byte of a DIB pixel is unused; the canvas's is opaque.
    for (int Y = 0; Y < H; ++Y)
        for (auto *P = reinterpret_cast<std::uint32_t*>(I.scanLine(Y)), *E = P + W; P != E; ++P)
            *P |= 0xFF000000u;
    return I;
}

} // namespace

int main(int Argc, char** Argv)
{
    QGuiApplication App(Argc, Argv);
    const TQtTextEngine Text;
    if (Argc != 3) {
        std::fprintf(stderr, "usage: gdi_compare REFERENCE_FILE PICTURE_DIR\n");
        return 2;
    }
    std::ifstream In(Argv[1], std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "gdi_compare: cannot read %s\n", Argv[1]);
        return 1;
    }
    const QString PictureDir = QString::fromLocal8Bit(Argv[2]);
    // Deletes the directory with everything in it, so that only pictures from this run remain;
    // PICTURE_DIR must hold nothing else. The reference is opened first, so a wrong file name
    // leaves the old pictures alone.
    QDir(PictureDir).removeRecursively();
    QDir().mkpath(PictureDir);
    int Failed = 0, Marked = 0, Same = 0;
    for (const TCase& Case : AllCases()) {
        std::string Name;
        const QImage Gdi = ReadCase(In, Name);
        // The file is read in step with the table. After a mismatch the later entries cannot be
        // matched either, so the run ends instead of skipping one case.
        if (Gdi.isNull() || Name != Case.Name || Gdi.width() != Case.Width ||
            Gdi.height() != Case.Height) {
            std::fprintf(stderr,
                         "gdi_compare: the reference has no case %s where expected; "
                         "redraw it with gdi_reference\n",
                         Case.Name.c_str());
            return 1;
        }
        const QImage Canvas = Drawn(Case);
        std::string Pixels;
        int Count = 0;
        for (int Y = 0; Y < Case.Height; ++Y)
            for (int X = 0; X < Case.Width; ++X) {
                const QRgb G = Gdi.pixel(X, Y), C = Canvas.pixel(X, Y);
                if (G == C)
                    continue;
                // Count goes on past 40 while the list stops: 45 differing pixels print 40
                // positions and " ...".
                if (++Count <= 40)
                    Pixels += " (" + std::to_string(X) + "," + std::to_string(Y) + ")";
            }
        if (Count == 0) {
            ++Same;
            // Reports a mark that is no longer needed; the case still counts as the same.
            if (!Case.WineDiffers.empty())
                std::printf("marked but drawn as GDI draws it: %s\n", Case.Name.c_str());
            continue;
        }
        const bool Known = !Case.WineDiffers.empty();
        (Known ? Marked : Failed)++;
        std::printf("%s %s: %d pixels differ:%s%s\n", Known ? "WINE DIFFERS" : "DIFFERS",
                    Case.Name.c_str(), Count, Pixels.c_str(), Count > 40 ? " ..." : "");
        if (Known)
            std::printf("  (%s)\n", Case.WineDiffers.c_str());
        Picture(Gdi, Canvas)
            .save(PictureDir + QLatin1Char('/') + QString::fromStdString(Case.Name) +
                  QStringLiteral(".png"));
    }
    std::printf("gdi_compare: %d cases as GDI draws them, %d differ, %d differ where Wine is "
                "known to differ from Windows; pictures in %s\n",
                Same, Failed, Marked, Argv[2]);
    // Only unmarked differences make the run fail.
    return Failed == 0 ? 0 : 1;
}
