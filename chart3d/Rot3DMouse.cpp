// Mouse interaction of the chart: every move without a button records where a drag starts from;
// every move with one turns, zooms or shifts the view relative to that start and repaints.

#include "chart3d/Rot3DChart.h"
#include "common/CheckedInt.h"

void TRot3DChart::MouseMove(TMouseButtons Buttons, int X, int Y)
{
    const bool Left = Holds(Buttons, TMouseButtons::Left);
    const bool Right = Holds(Buttons, TMouseButtons::Right);
    if (!Left && !Right) {
        FMouseRefX = X;
        FMouseRefY = Y;
        FRefCentX = FCentX;
        FRefCentY = FCentY;
        FRefMag = GetMagnification();
        FRefAngleX = FViewAngleX;
        FRefAngleY = FViewAngleY;
        FRefAngleZ = FViewAngleZ;
    }
    // The platform keeps reporting moves outside the control while a button is held; a control
    // without area has no sensible drag scale.
    const int W = ClientWidth(), H = ClientHeight();
    const bool InRange = X >= 0 && X <= W && Y >= 0 && Y <= H && W > 0 && H > 0;
    if (!InRange)
        return;
    if (FMouseAction == maRotate && Left)
        MouseRotate(X, Y);
    if (FMouseAction == maZoom && Left)
        MouseZoom(Y);
    if (FMouseAction == maPan && Left)
        MousePan(X, Y);
    if (FMouseAction == maRotAndZoom) {
        if (Left)
            MouseRotate(X, Y);
        if (Right)
            MouseZoom(Y);
    }
}

void TRot3DChart::MouseRotate(int X, int Y)
{
    const int W = ClientWidth(), H = ClientHeight();
    const double Horiz = CheckedMul(CheckedSub(FMouseRefX, X), 360) / double(W);
    // One full turn more than the vertical drag alone, which leaves the picture as it is.
    const double Vert = CheckedMul(CheckedAdd(CheckedSub(H, FMouseRefY), Y), 360) / double(H);
    // The angles are written directly: the reference stays, so the drag is relative to its start.
    if (FMouseRot3Axes) {
        FViewAngleX = FRefAngleX + Horiz;
        FViewAngleY = FRefAngleY + Vert;
    } else {
        FViewAngleZ = FRefAngleZ + Horiz;
        FViewAngleX = FRefAngleX + Vert;
    }
    UpdateRotMatrix();
    Paint();
}

void TRot3DChart::MouseZoom(int Y)
{
    double D = (MagHigh - MagLow) * CheckedSub(FMouseRefY, Y) / ClientHeight();
    if (FRefMag + D > MagHigh)
        D = MagHigh - FRefMag;
    if (FRefMag + D < MagLow)
        D = MagLow - FRefMag;
    FMagDiv = CheckedRound(MagNumerator / (FRefMag + D));
    Paint();
}

void TRot3DChart::MousePan(int X, int Y)
{
    // Not clamped like the setters: a drag may move the origin off the control.
    FCentX = CheckedSub(FRefCentX, CheckedSub(FMouseRefX, X));
    FCentY = CheckedSub(FRefCentY, CheckedSub(FMouseRefY, Y));
    Paint();
}
