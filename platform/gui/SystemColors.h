#pragma once
// System colours (clBtnFace, clWindow, ...) resolve through one process-wide table: the classic
// Windows values until a desktop palette replaces those it has a role for, so a dark desktop
// gives a dark program. Fixed colours ($00BBGGRR values) never change.

#include "common/Color.h"

class QPalette;

// Takes the system colours that Palette names (faces, texts, shadows, highlights, links).
void SetSystemColors(const QPalette& Palette);
// Back to the classic Windows values.
void ResetSystemColors();

// Ink where it stays readable on Background (a contrast ratio of at least 3 to 1, as for
// large text), Fallback where it does not.
TColor ReadableOn(TColor Ink, TColor Background, TColor Fallback);
