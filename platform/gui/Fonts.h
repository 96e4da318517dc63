#pragma once
// How a TFont becomes a Qt font: the face names the forms use resolve to installed
// metric-compatible faces, sizes are pixel heights as on the classic desktop, and glyphs are
// drawn without antialiasing so text has exactly the font colour.

#include "platform/gui/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <string_view>

// The installed family drawn for a face name (e.g. "MS Sans Serif" -> "Liberation Sans");
// names without a known stand-in are passed through for the font system to match.
QString ResolveFontFamily(std::string_view Name);

QFont MakeQFont(const TFont& Font);

// The Qt font of the last TFont drawn or measured with a canvas. The colour is not part of it.
struct TFontCache {
    explicit TFontCache(const TFont& F)
        : Name(F.Name), Style(F.Style), Height(F.Height()), Font(MakeQFont(F)), Metrics(Font)
    {}
    bool Matches(const TFont& F) const
    {
        return F.Height() == Height && F.Style == Style && F.Name == Name;
    }

    std::string Name;
    TFontStyles Style;
    int Height;
    QFont Font;
    QFontMetrics Metrics;
};
