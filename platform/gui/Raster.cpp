#include "platform/gui/Raster.h"

#include <cmath>

namespace Raster {

TSpan EllipseRow(std::int64_t W, std::int64_t H, std::int64_t J)
{
    // In half-pixel units from the centre the pixel centres are at odd or even integers
    // U = 2i+1-W, V = 2J+1-H; inside means (U/W)^2 + (V/H)^2 <= 1, i.e. U^2·H^2 <= Q below.
    const Wide V = 2 * J + 1 - H;
    const Wide Q = Wide(W) * W * (Wide(H) * H - V * V);
    const Wide H2 = Wide(H) * H;
    auto T = static_cast<std::int64_t>(std::sqrt(static_cast<double>(Q)) / static_cast<double>(H));
    while (T > 0 && Wide(T) * T * H2 > Q)
        --T;
    while (Wide(T + 1) * (T + 1) * H2 <= Q)
        ++T;
    if ((T - (W - 1)) % 2 != 0) // U has the parity of W - 1
        --T;
    if (T < 0)
        return {};
    return {static_cast<int>((W - 1 - T) / 2), static_cast<int>((W - 1 + T) / 2 + 1)};
}

TNib MakeNib(int Width)
{
    TNib Nib;
    Nib.Lo = -((Width - 1) / 2);
    const int C2 = 2 * Nib.Lo + Width - 1; // twice the centre's offset
    for (int DY = Nib.Lo; DY < Nib.Lo + Width; ++DY) {
        TSpan Row{0, 0};
        for (int DX = Nib.Lo; DX < Nib.Lo + Width; ++DX) {
            const int U = 2 * DX - C2, V = 2 * DY - C2;
            if (U * U + V * V <= Width * Width) {
                if (Row.Empty())
                    Row.Left = DX;
                Row.Right = DX + 1;
            }
        }
        Nib.Rows.push_back(Row);
    }
    return Nib;
}

} // namespace Raster
