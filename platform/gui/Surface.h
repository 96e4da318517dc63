#pragma once
// The pixels a canvas draws into and the plotters the rasterisers feed. Plotters take pixels
// and spans that are already clipped ("callers must clip").

#include "common/Geometry.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct TSurface {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0; // in pixels
    TRect Clip;                // inside the image

    std::uint32_t* Row(int Y) const { return Bits + Y * Stride; }
};

struct TPaint {
    const TSurface& S;
    std::uint32_t Color;
    void Pixel(int X, int Y) const { S.Row(Y)[X] = Color; }
    void Span(int Y, int Left, int Right) const
    {
        FillPixels(S.Row(Y) + Left, static_cast<std::size_t>(Right - Left), Color);
    }
};

struct TInvert {
    const TSurface& S;
    void Pixel(int X, int Y) const { S.Row(Y)[X] ^= 0x00FFFFFFu; }
    void Span(int Y, int Left, int Right) const
    {
        for (std::uint32_t *P = S.Row(Y) + Left, *E = S.Row(Y) + Right; P != E; ++P)
            *P ^= 0x00FFFFFFu;
    }
};

// Collects the pixels of a shape whose parts overlap, so that inverting touches each pixel
// once however often the shape covers it.
class TMask {
public:
    explicit TMask(const TRect& Box)
        : FBox(Box), FBits(static_cast<std::size_t>(Box.Width()) * Box.Height(), 0)
    {}
    void Pixel(int X, int Y) { FBits[Index(X, Y)] = 1; }
    void Span(int Y, int Left, int Right)
    {
        std::fill_n(FBits.begin() + static_cast<std::ptrdiff_t>(Index(Left, Y)), Right - Left, 1);
    }
    template <class P> void Apply(const P& Plot) const
    {
        for (int Y = FBox.Top; Y < FBox.Bottom; ++Y) {
            int X = FBox.Left;
            while (X < FBox.Right) {
                if (!FBits[Index(X, Y)]) {
                    ++X;
                    continue;
                }
                const int Start = X;
                while (X < FBox.Right && FBits[Index(X, Y)])
                    ++X;
                Plot.Span(Y, Start, X);
            }
        }
    }

private:
    std::size_t Index(int X, int Y) const
    {
        return static_cast<std::size_t>(Y - FBox.Top) * FBox.Width() + (X - FBox.Left);
    }
    TRect FBox;
    std::vector<std::uint8_t> FBits;
};

// Runs Body(PenPlot, BrushPlot) with the plotters of Mode. In pmNot mode a one-pixel outline
// and the fill each invert what they cover, so a pixel under both comes back as it was, as GDI
// has it. A wide pen's stamps overlap (PenOverlaps); GDI then inverts the outline and the fill
// together, each pixel once, so both go through one mask.
template <class F>
void Render(const TSurface& S, TPenMode Mode, std::uint32_t PenColor, std::uint32_t BrushColor,
            bool PenOverlaps, F&& Body)
{
    if (Mode == pmNot) {
        TInvert I{S};
        if (PenOverlaps) {
            TMask M(S.Clip);
            Body(M, M);
            M.Apply(I);
        } else {
            Body(I, I);
        }
    } else {
        TPaint P{S, PenColor}, B{S, BrushColor};
        Body(P, B);
    }
}
