// View geometry of the chart: view angles and the rotation matrix, magnification, centre,
// handedness, cube and axis sizes.

#include "chart3d/Rot3DChart.h"
#include "common/CheckedInt.h"
#include "common/PropertySetter.h"

#include <algorithm>
#include <cmath>

// Must follow each change of the angles, FAxDir or FMouseRot3Axes and come before Paint, which
// projects with the matrix as it stands.
void TRot3DChart::UpdateRotMatrix()
{
    if (FMouseRot3Axes)
        CalcRotMatrix3Axes();
    else
        CalcRotMatrix();
}

void TRot3DChart::CalcRotMatrix()
{
    FRotMat = RotMatrixTwoAngles(FViewAngleX, FViewAngleZ, FAxDir);
}

void TRot3DChart::CalcRotMatrix3Axes()
{
    FRotMat = RotMatrixThreeAngles(FViewAngleX, FViewAngleY, FViewAngleZ, FAxDir);
}

void TRot3DChart::CalcCubeCorners()
{
    FCorners = CubeCorners(FBoxHalf);
}

// All three angles are checked before the first is stored, so a rejected call leaves the angles
// and the matrix as they were.
void TRot3DChart::ApplyViewAngles(double AngleX, double AngleY, double AngleZ)
{
    // Rejected even where the construction ignores the angle: it would poison a later switch
    // to the other one.
    if (!std::isfinite(AngleX) || !std::isfinite(AngleY) || !std::isfinite(AngleZ))
        throw EIntOverflow();
    FViewAngleX = AngleX;
    FViewAngleY = AngleY;
    FViewAngleZ = AngleZ;
    UpdateRotMatrix();
}

void TRot3DChart::SetViewAngleX(double Value)
{
    // NaN equals nothing, so it gets past this test and is rejected in ApplyViewAngles.
    if (Value == FViewAngleX)
        return;
    ApplyViewAngles(Value, FViewAngleY, FViewAngleZ);
    // MouseRotate adds the drag to the reference angle; with the old one kept, the next move of a
    // held button would discard Value.
    FRefAngleX = Value;
    Paint();
}

void TRot3DChart::SetViewAngleY(double Value)
{
    if (Value == FViewAngleY)
        return;
    ApplyViewAngles(FViewAngleX, Value, FViewAngleZ);
    FRefAngleY = Value;
    Paint();
}

void TRot3DChart::SetViewAngleZ(double Value)
{
    if (Value == FViewAngleZ)
        return;
    ApplyViewAngles(FViewAngleX, FViewAngleY, Value);
    FRefAngleZ = Value;
    Paint();
}

// Sets all three angles with one matrix update and one Paint, where the single setters would need
// one for each.
void TRot3DChart::SetViewAngles(double AngleX, double AngleY, double AngleZ)
{
    if (AngleX == FViewAngleX && AngleY == FViewAngleY && AngleZ == FViewAngleZ)
        return;
    ApplyViewAngles(AngleX, AngleY, AngleZ);
    FRefAngleX = AngleX;
    FRefAngleY = AngleY;
    FRefAngleZ = AngleZ;
    Paint();
}

double TRot3DChart::GetMagnification() const
{
    // Only the rounded divisor is stored, so the result can differ slightly from the value last
    // set.
    return MagNumerator / FMagDiv;
}

void TRot3DChart::SetMagnification(double Value)
{
    // Negated so that NaN, for which every comparison is false, becomes MagLow too.
    if (!(Value >= MagLow))
        Value = MagLow;
    if (Value > MagHigh)
        Value = MagHigh;
    StoreAndApply(FMagDiv, CheckedRound(MagNumerator / Value), [this] { Paint(); });
}

void TRot3DChart::SetCentX(int Value)
{
    StoreIfChanged(FCentX, Value, std::clamp(Value, 0, ClientWidth()), [this] { Paint(); });
}

void TRot3DChart::SetCentY(int Value)
{
    StoreIfChanged(FCentY, Value, std::clamp(Value, 0, ClientHeight()), [this] { Paint(); });
}

void TRot3DChart::SetAxDir(TAxDir Value)
{
    StoreIfChanged(FAxDir, Value, [this] {
        UpdateRotMatrix();
        Paint();
    });
}

void TRot3DChart::SetMouseRot3Axes(bool Value)
{
    // The angles stay as they are and are only read by the other construction; the one with two
    // angles ignores FViewAngleY.
    StoreIfChanged(FMouseRot3Axes, Value, [this] {
        UpdateRotMatrix();
        Paint();
    });
}

void TRot3DChart::SetBoundBoxSize(int Value)
{
    if (Value == 2 * FBoxHalf)
        return;
    Value = std::max(Value, 0);
    // Half the edge is stored, so an odd size loses one: 101 gives 50, a cube 100 wide. The
    // corners derive from it and must be recalculated before Paint.
    FBoxHalf = Value > SizeLimit ? SizeLimit / 2 : Value / 2;
    CalcCubeCorners();
    Paint();
}

void TRot3DChart::SetAxSize(int Value)
{
    StoreIfChanged(FAxSize, Value, std::clamp(Value, 0, SizeLimit), [this] { Paint(); });
}
