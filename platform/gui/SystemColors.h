#pragma once
// System colours (clBtnFace, clWindow, ...) resolve through one process-wide table: the classic
// Windows values until a desktop palette replaces those it has a role for (DesktopPalette.h),
// so a dark desktop gives a dark program. Fixed colours ($00BBGGRR values) never change.

#include "common/Color.h"

#include <cstdint>

// Color (a system colour; others are ignored) resolves to RGB ($00RRGGBB) from now on.
void SetSystemColor(TColor Color, std::uint32_t RGB);
// Back to the classic Windows values.
void ResetSystemColors();

// Ink where it stays readable on Background (a contrast ratio of at least 3 to 1, as for
// large text), Fallback where it does not.
TColor ReadableOn(TColor Ink, TColor Background, TColor Fallback);
