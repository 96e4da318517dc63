#pragma once
// The pictures on the program's buttons and its window icon, drawn here rather than loaded, so
// the program needs no image files.

#include <QIcon>
#include <QPixmap>

QPixmap ExitGlyph();
QPixmap NextGlyph();
QPixmap ResetGlyph();
QPixmap AboutGlyph();
QPixmap OkGlyph();
// The window icon: a cube with a point cloud and its first principal axis, drawn once.
const QIcon& AppIcon();
