/*
 * Copies colours of a Qt palette into the program's system colours, driven by a table that pairs a
 * system colour with a palette group and role. System colours without a row keep their value.
 */
#include "platform/gui/DesktopPalette.h"

#include "platform/gui/SystemColors.h"

#include <QPalette>

#include <array>

namespace {

// The system colours a palette has a role for.
struct TPaletteRole {
    TColor Color;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};
// The size must equal the number of rows: a larger one would add zeroed entries that the loop
// applies too. Menu and menu bar both read Window, so they get the same colour.
constexpr std::array<TPaletteRole, 17> PaletteRoles = {{
    {clMenu, QPalette::Active, QPalette::Window},
    {clWindow, QPalette::Active, QPalette::Base},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
    {clHotLight, QPalette::Active, QPalette::Link},
    {SystemColor(30), QPalette::Active, QPalette::Window}, // menu bar
}};

} // namespace

void SetSystemColors(const QPalette& Palette)
{
    // rgb() has red in the high colour byte (0xFFRRGGBB), the reverse of a fixed TColor.
    for (const TPaletteRole& R : PaletteRoles)
        SetSystemColor(R.Color, Palette.color(R.Group, R.Role).rgb());
}
