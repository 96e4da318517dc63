// The item store of the chart, its scaling settings and its conversion into the display list.

#include "chart3d/Rot3DChart.h"
#include "common/CheckedInt.h"
#include "common/Exceptions.h"
#include "common/PropertySetter.h"

#include <new>

void TRot3DChart::SetAllocSize(int Value)
{
    // A value out of range is ignored, not clamped. A new step counts from the next growth of the
    // store.
    if (Value >= 1 && Value <= 1000000)
        FAllocSize = Value;
}

void TRot3DChart::AppendItem(double X, double Y, double Z, std::uint8_t Kind, std::uint8_t Param)
{
    if (FNumItems >= FItemCapacity) {
        // Growth is by a fixed step: with 1000, storing 2500 items takes three resizes and ends at
        // a capacity of 3000. The capacity is recorded after the resize, so a failed allocation
        // leaves the store as it was.
        const int Capacity = CheckedAdd(FItemCapacity, FAllocSize);
        FItems.resize(static_cast<std::size_t>(Capacity));
        FItemCapacity = Capacity;
    }
    FItems[static_cast<std::size_t>(FNumItems)] = {X, Y, Z, FDataColor, Kind, Param};
    FNumItems = CheckedAdd(FNumItems, 1);
}

void TRot3DChart::MarkAt(double X, double Y, double Z, std::uint8_t Mark)
{
    AppendItem(X, Y, Z, ikMark, Mark);
}

void TRot3DChart::DrawTo(double X, double Y, double Z)
{
    AppendItem(X, Y, Z, ikLine, static_cast<std::uint8_t>(FLineWidth));
}

void TRot3DChart::MoveTo(double X, double Y, double Z)
{
    AppendItem(X, Y, Z, ikMove, 0);
}

void TRot3DChart::Clear()
{
    FNumItems = 0;
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<TRot3DItem>().swap(FItems);
    FItemCapacity = 0;
    ClearBitmap(FBitmap.Canvas());
    FRenderPending = false; // blank is the picture until the next paint, hidden or not
}

void TRot3DChart::SetOriginX(double Value)
{
    // This only repaints: entries already scaled keep their origin until the next build, which
    // replaces the value by the mean when AutoOrigin is set.
    StoreIfChanged(FScaling.OriginX, Value, [this] { Paint(); });
}

void TRot3DChart::SetOriginY(double Value)
{
    StoreIfChanged(FScaling.OriginY, Value, [this] { Paint(); });
}

void TRot3DChart::SetOriginZ(double Value)
{
    StoreIfChanged(FScaling.OriginZ, Value, [this] { Paint(); });
}

void TRot3DChart::SetAutoOrigin(bool Value)
{
    StoreIfChanged(FScaling.AutoOrigin, Value, [this] { BuildDisplayList(); });
}

void TRot3DChart::SetAutoScale(bool Value)
{
    // A build writes the factors it used back to FScaling, so switching this off carries on with
    // the last automatic ones.
    StoreIfChanged(FScaling.AutoScale, Value, [this] { BuildDisplayList(); });
}

void TRot3DChart::SetIsoMetric(bool Value)
{
    StoreIfChanged(FScaling.IsoMetric, Value, [this] { BuildDisplayList(); });
}

void TRot3DChart::SetScaleFactors(double ScaleX, double ScaleY, double ScaleZ)
{
    if (ScaleX == FScaling.ScaleX && ScaleY == FScaling.ScaleY && ScaleZ == FScaling.ScaleZ)
        return;
    FScaling.ScaleX = ScaleX;
    FScaling.ScaleY = ScaleY;
    FScaling.ScaleZ = ScaleZ;
    Paint();
}

void TRot3DChart::BuildDisplayList()
{
    // An empty store must not reach the scaling, where the means would divide by a count of zero.
    if (FNumItems == 0) {
        FDisp.FDispLen = 0;
        return;
    }
    // Built aside and committed whole, so a failure leaves the previous picture intact.
    TRot3DScaling Scaling = FScaling;
    TRot3DPalette Palette = FPalette;
    TRot3DDisplayList List;
    // EIntOverflow passes through unchanged; like the error raised here, it leaves the method
    // before the commit below.
    try {
        ScaleIntoDisplayList(Items(), Scaling, Palette, List);
    } catch (const std::bad_alloc&) {
        throw EZYLRot3DError(EZYLError::ComponentMessage(Name(), ": insufficient memory"));
    }
    FScaling = Scaling;
    FPalette = Palette;
    FDisp = std::move(List);
    Paint();
}
