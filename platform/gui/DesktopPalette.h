#pragma once
// The desktop's palette as the program's system colours (SystemColors.h).

class QPalette;

// Takes the system colours that Palette names (faces, texts, shadows, highlights, links).
void SetSystemColors(const QPalette& Palette);
