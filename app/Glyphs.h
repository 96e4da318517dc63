#pragma once
// The pictures on the program's buttons and its window icon, drawn here rather than loaded, so
// the program needs no image files.

#include <QPixmap>

QPixmap ExitGlyph();
QPixmap NextGlyph();
QPixmap ResetGlyph();
QPixmap AboutGlyph();
QPixmap OkGlyph();
// The cube with a point cloud and its first principal axis, Size pixels square.
QPixmap AppIconPixmap(int Size);
