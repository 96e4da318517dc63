// Draws every case of the table with real GDI calls into a 32-bit DIB section and writes the
// pixels: for each case a line "name width height", then width*height pixels of four bytes
// (blue, green, red, unused), top row first.
//
// Usage: gdi_reference OUTPUT_FILE

#include "tests/gdi/GdiCases.h"

#include <cstdio>
#include <cstring>
#include <windows.h>

using namespace GdiCases;

namespace {

COLORREF ColorOf(TColor C)
{
    return static_cast<COLORREF>(C); // both are $00BBGGRR
}

HPEN MakePen(const TPen& P)
{
    // Indexed by the pen's style, so the entries must stay in the order of TPenStyle's values.
    static constexpr int Styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
    return CreatePen(Styles[P.Style], P.Width, ColorOf(P.Color));
}

HBRUSH MakeBrush(const TBrush& B)
{
    // The clear brush is a stock object; DeleteObject does it no harm, so it can go into the same
    // list as the created ones.
    return B.Style == bsClear ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))
                              : CreateSolidBrush(ColorOf(B.Color));
}

std::vector<POINT> PointsOf(const std::vector<TPoint>& Points)
{
    std::vector<POINT> R;
    for (const TPoint& P : Points)
        R.push_back({P.X, P.Y});
    return R;
}

// Pens and brushes are kept until the case is done, then deleted after being deselected.
void Run(HDC DC, const TCase& Case, std::vector<HGDIOBJ>& Made)
{
    // Must give each call the same meaning as Run in gdi_compare, or the two pictures differ for
    // reasons that are not the canvas's.
    for (const TCall& C : Case.Calls) {
        const std::vector<TPoint>& P = C.Points;
        const RECT R = P.size() >= 2 ? RECT{P[0].X, P[0].Y, P[1].X, P[1].Y} : RECT{};
        switch (C.Op) {
        case TOp::Pen:
            Made.push_back(MakePen(C.Pen));
            SelectObject(DC, Made.back());
            // The mix mode belongs to the DC and not to the pen, so each Pen call sets it, back to
            // R2_COPYPEN too. It also governs how the interiors of filled shapes are painted.
            SetROP2(DC, C.Pen.Mode == pmNot ? R2_NOT : R2_COPYPEN);
            break;
        case TOp::Brush:
            Made.push_back(MakeBrush(C.Brush));
            SelectObject(DC, Made.back());
            break;
        case TOp::MoveTo:
            MoveToEx(DC, P[0].X, P[0].Y, nullptr);
            break;
        case TOp::LineTo:
            LineTo(DC, P[0].X, P[0].Y);
            break;
        case TOp::Polyline: {
            const std::vector<POINT> Q = PointsOf(P);
            Polyline(DC, Q.data(), static_cast<int>(Q.size()));
            break;
        }
        case TOp::Polygon: {
            const std::vector<POINT> Q = PointsOf(P);
            Polygon(DC, Q.data(), static_cast<int>(Q.size()));
            break;
        }
        case TOp::Rectangle:
            Rectangle(DC, R.left, R.top, R.right, R.bottom);
            break;
        case TOp::Ellipse:
            Ellipse(DC, R.left, R.top, R.right, R.bottom);
            break;
        case TOp::FillRect:
            // FillRect takes its brush as an argument and ignores the selected one, so the current
            // brush is fetched from the DC.
            FillRect(DC, &R, static_cast<HBRUSH>(GetCurrentObject(DC, OBJ_BRUSH)));
            break;
        case TOp::InvertRect:
            InvertRect(DC, &R);
            break;
        case TOp::SetPixel:
            SetPixel(DC, P[0].X, P[0].Y, ColorOf(C.Pen.Color));
            break;
        }
    }
}

bool Draw(const TCase& Case, std::FILE* Out)
{
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Case.Width;
    Info.bmiHeader.biHeight = -Case.Height; // top row first
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HDC DC = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = CreateDIBSection(DC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (!DC || !Bitmap || !Bits)
        return false;
    // Rows of 32-bit pixels need no padding, so the bitmap is one block that can be written whole:
    // 20 by 16 gives 1280 bytes. The cast comes first so the product is computed as size_t.
    const std::size_t Bytes = std::size_t(Case.Width) * Case.Height * 4;
    std::memset(Bits, 0xFF, Bytes); // the table's white background
    HGDIOBJ OldBitmap = SelectObject(DC, Bitmap);
    // The DC's first pen and brush are kept so they can be selected again at the end.
    HGDIOBJ OldPen = GetCurrentObject(DC, OBJ_PEN), OldBrush = GetCurrentObject(DC, OBJ_BRUSH);
    // Gaps of styled pens stay as they were, as the canvas leaves them.
    SetBkMode(DC, TRANSPARENT);
    std::vector<HGDIOBJ> Made;
    Run(DC, Case, Made);
    // GDI may hold drawing calls back in a batch; they must be finished before Bits is read
    // directly.
    GdiFlush();
    std::fprintf(Out, "%s %d %d\n", Case.Name.c_str(), Case.Width, Case.Height);
    const bool Written = std::fwrite(Bits, 1, Bytes, Out) == Bytes;
    // An object still selected into a DC cannot be deleted properly, so the old ones go back
    // first, and only then are the case's objects, the bitmap and the DC deleted.
    SelectObject(DC, OldPen);
    SelectObject(DC, OldBrush);
    SelectObject(DC, OldBitmap);
    for (HGDIOBJ O : Made)
        DeleteObject(O);
    DeleteObject(Bitmap);
    DeleteDC(DC);
    return Written;
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 2) {
        std::fprintf(stderr, "usage: gdi_reference OUTPUT_FILE\n");
        return 2;
    }
    // Binary mode matters: in text mode Windows would turn each pixel byte equal to a newline into
    // two bytes and shift the rest of the file.
    std::FILE* Out = std::fopen(Argv[1], "wb");
    if (!Out) {
        std::fprintf(stderr, "gdi_reference: cannot write %s\n", Argv[1]);
        return 1;
    }
    for (const TCase& Case : AllCases()) {
        // Stops at the first failure and leaves a partial file, which gdi_compare rejects at the
        // first case it lacks.
        if (!Draw(Case, Out)) {
            std::fprintf(stderr, "gdi_reference: drawing %s failed\n", Case.Name.c_str());
            std::fclose(Out);
            return 1;
        }
    }
    // Buffered data may be written only here, so a full disk can first show up as a failed close.
    return std::fclose(Out) == 0 ? 0 : 1;
}
