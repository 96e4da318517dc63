// View geometry of TRot3D: view angles and the rotation matrix, magnification, centre,
// handedness, cube and axis sizes.

#include "chart3d/ZYL_Rot3D.h"
#include "common/CheckedInt.h"
#include "common/PropertySetter.h"

#include <algorithm>
#include <cmath>

void TRot3D::UpdateRotMatrix()
{
    if (FMouseRot3Axes)
        CalcRotMatrix3Axes();
    else
        CalcRotMatrix();
}

void TRot3D::CalcRotMatrix()
{
    FRotMat = RotMatrixTwoAngles(FViewAngleX, FViewAngleZ, FAxDir);
}

void TRot3D::CalcRotMatrix3Axes()
{
    FRotMat = RotMatrixThreeAngles(FViewAngleX, FViewAngleY, FViewAngleZ, FAxDir);
}

void TRot3D::CalcCubeCorners()
{
    FCorners = CubeCorners(FBoxHalf);
}

void TRot3D::ApplyViewAngles(double AngleX, double AngleY, double AngleZ)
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

void TRot3D::SetViewAngleX(double Value)
{
    if (Value == FViewAngleX)
        return;
    ApplyViewAngles(Value, FViewAngleY, FViewAngleZ);
    FRefAngleX = Value;
    Paint();
}

void TRot3D::SetViewAngleY(double Value)
{
    if (Value == FViewAngleY)
        return;
    ApplyViewAngles(FViewAngleX, Value, FViewAngleZ);
    FRefAngleY = Value;
    Paint();
}

void TRot3D::SetViewAngleZ(double Value)
{
    if (Value == FViewAngleZ)
        return;
    ApplyViewAngles(FViewAngleX, FViewAngleY, Value);
    FRefAngleZ = Value;
    Paint();
}

void TRot3D::SetViewAngles(double AngleX, double AngleY, double AngleZ)
{
    if (AngleX == FViewAngleX && AngleY == FViewAngleY && AngleZ == FViewAngleZ)
        return;
    ApplyViewAngles(AngleX, AngleY, AngleZ);
    FRefAngleX = AngleX;
    FRefAngleY = AngleY;
    FRefAngleZ = AngleZ;
    Paint();
}

double TRot3D::GetMagnification() const
{
    return MagNumerator / FMagDiv;
}

void TRot3D::SetMagnification(double Value)
{
    if (!(Value >= MagLow))
        Value = MagLow;
    if (Value > MagHigh)
        Value = MagHigh;
    StoreAndApply(FMagDiv, CheckedRound(MagNumerator / Value), [this] { Paint(); });
}

void TRot3D::SetCentX(int Value)
{
    StoreIfChanged(FCentX, Value, std::clamp(Value, 0, width()), [this] { Paint(); });
}

void TRot3D::SetCentY(int Value)
{
    StoreIfChanged(FCentY, Value, std::clamp(Value, 0, height()), [this] { Paint(); });
}

void TRot3D::SetAxDir(TAxDir Value)
{
    StoreIfChanged(FAxDir, Value, [this] {
        UpdateRotMatrix();
        Paint();
    });
}

void TRot3D::SetMouseRot3Axes(bool Value)
{
    StoreIfChanged(FMouseRot3Axes, Value, [this] {
        UpdateRotMatrix();
        Paint();
    });
}

void TRot3D::SetBoundBoxSize(int Value)
{
    if (Value == 2 * FBoxHalf)
        return;
    Value = std::max(Value, 0);
    FBoxHalf = Value > SizeLimit ? SizeLimit / 2 : Value / 2;
    CalcCubeCorners();
    Paint();
}

void TRot3D::SetAxSize(int Value)
{
    StoreIfChanged(FAxSize, Value, std::clamp(Value, 0, SizeLimit), [this] { Paint(); });
}
