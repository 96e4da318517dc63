/*
 * Turns recorded world-coordinate items into the integer entries and palette slots that a repaint
 * reads. A first pass over the items gathers each axis's sum and extremes, from which the origin
 * and scale factors are settled; a second pass rounds the coordinates and packs colour slot and
 * kind into one byte. The outputs are written in place as the work proceeds, so an exception from
 * the rounding leaves them partly updated.
 */
#include "chart3d/Rot3DDisplayList.h"

#include "common/CheckedInt.h"

#include <algorithm>
#include <cmath>

TRot3DPalette InitialPalette()
{
    return {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
            clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
}

namespace {

struct TAxisRange {
    double Sum = 0;
    double Min = 1.7e308;
    double Max = -1.7e308;

    void Add(double V)
    {
        Sum += V;
        if (V < Min)
            Min = V;
        if (V > Max)
            Max = V;
    }
    // Stretches the axis to 1000 model units: values from 2 to 12 give 1000 / 10 = 100. An axis
    // whose points coincide has no extent to divide by and gets 1.0.
    double Factor() const
    {
        const double Range = std::fabs(Max - Min);
        return Range > 1e-30 ? 1000 / Range : 1.0;
    }
};

// Hands out palette slots. A colour that matches no slot takes the next free one; once all 16
// free slots are taken, every further new colour shares slot 31.
class TSlotFinder {
public:
    explicit TSlotFinder(TRot3DPalette& Palette) : FPalette(Palette) {}

    std::uint8_t SlotOf(TColor Color)
    {
        // Consecutive items mostly share a colour; the scan would give the same slot again,
        // because slots are only added for colours that match none.
        if (FHaveLast && Color == FLastColor)
            return FLastSlot;
        int Slot = -1;
        // Slots above FFill may still hold colours of an earlier build; they stay outside the scan
        // and are overwritten as new colours arrive.
        for (int K = 0; K <= FFill; ++K) // no early exit: the highest matching slot wins
            if (FPalette[K] == Color)
                Slot = K;
        if (Slot < 0) {
            if (FFill < 31)
                FPalette[++FFill] = Color;
            Slot = FFill;
        }
        FHaveLast = true;
        FLastColor = Color;
        FLastSlot = static_cast<std::uint8_t>(Slot);
        return FLastSlot;
    }

private:
    TRot3DPalette& FPalette;
    int FFill = 15;
    bool FHaveLast = false;
    TColor FLastColor = 0;
    std::uint8_t FLastSlot = 0;
};

template <typename T> void SizeTo(std::vector<T>& V, std::size_t N)
{
    V.assign(N, T{});
}

} // namespace

void ScaleIntoDisplayList(std::span<const TRot3DItem> Items, TRot3DScaling& Scaling,
                          TRot3DPalette& Palette, TRot3DDisplayList& List)
{
    TAxisRange RX, RY, RZ;
    for (const TRot3DItem& It : Items) {
        RX.Add(It.X);
        RY.Add(It.Y);
        RZ.Add(It.Z);
    }
    const double N = static_cast<double>(Items.size());
    // The origin is the mean, not the middle of the range: X values 0, 0 and 9 put it at 3, and
    // with the factor 1000 / 9 they become -333, -333 and 667.
    if (Scaling.AutoOrigin) {
        Scaling.OriginX = RX.Sum / N;
        Scaling.OriginY = RY.Sum / N;
        Scaling.OriginZ = RZ.Sum / N;
    }

    const std::size_t Len = Items.size();
    SizeTo(List.FDispCode, Len);
    SizeTo(List.FDispMark, Len);
    SizeTo(List.FDispWidth, Len);
    SizeTo(List.FDispX, Len);
    SizeTo(List.FDispY, Len);
    SizeTo(List.FDispZ, Len);

    double SX = RX.Factor(), SY = RY.Factor(), SZ = RZ.Factor();
    if (Scaling.IsoMetric)
        SX = SY = SZ = std::min({SX, SY, SZ});
    if (!Scaling.AutoScale) {
        SX = Scaling.ScaleX;
        SY = Scaling.ScaleY;
        SZ = Scaling.ScaleZ;
        if (Scaling.IsoMetric)
            SY = SZ = SX;
    }
    Scaling.ScaleX = SX;
    Scaling.ScaleY = SY;
    Scaling.ScaleZ = SZ;

    TSlotFinder Slots(Palette);
    List.FDispLen = 0;
    for (const TRot3DItem& It : Items) {
        const int E = List.FDispLen++;
        List.FDispX[E] = CheckedRound((It.X - Scaling.OriginX) * SX);
        List.FDispY[E] = CheckedRound((It.Y - Scaling.OriginY) * SY);
        List.FDispZ[E] = CheckedRound((It.Z - Scaling.OriginZ) * SZ);
        // A slot is at most 31 and so stays within bits 0 to 4, clear of the kind bits: a line in
        // clRed, slot 9, becomes 0x40 | 9 = 0x49. A move claims a slot for its colour too.
        std::uint8_t Code = Slots.SlotOf(It.Color);
        switch (It.Kind) {
        case ikMark:
            Code |= dcMark;
            List.FDispMark[E] = It.Param;
            break;
        case ikLine:
            Code |= dcLine;
            List.FDispWidth[E] = It.Param;
            break;
        case ikMove:
            Code |= dcMove;
            break;
        default:
            break;
        }
        List.FDispCode[E] = Code;
    }
}
