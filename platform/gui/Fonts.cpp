#include "platform/gui/Fonts.h"

#include "common/StrUtils.h"
#include "platform/gui/CodePage.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// Rounds A·B/C to the nearest integer, halves away from zero.
int MulDiv(int A, int B, int C)
{
    return static_cast<int>(std::lround(static_cast<double>(A) * B / C));
}

struct TFaceAlias {
    std::string_view Name; // lower case
    std::initializer_list<const char*> Faces;
    QFont::StyleHint Hint;
};

// Liberation's faces have the widths of the Windows faces they stand in for, so texts measure
// as the layouts expect; DejaVu is the next best of the same width class.
const std::array<TFaceAlias, 9> FaceAliases = {{
    {"ms sans serif", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {"ms shell dlg", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {"ms shell dlg 2", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {"arial", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {"helvetica", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {"courier new", {"Liberation Mono", "DejaVu Sans Mono"}, QFont::TypeWriter},
    {"courier", {"Liberation Mono", "DejaVu Sans Mono"}, QFont::TypeWriter},
    {"times new roman", {"Liberation Serif", "DejaVu Serif"}, QFont::Serif},
    {"times", {"Liberation Serif", "DejaVu Serif"}, QFont::Serif},
}};

const TFaceAlias* FindAlias(std::string_view Name)
{
    const std::string Key = AsciiLowerCase(TrimBlanks(Name));
    for (const TFaceAlias& A : FaceAliases)
        if (A.Name == Key)
            return &A;
    return nullptr;
}

} // namespace

int ScreenPixelsPerInch()
{
    // Layouts are in device-independent pixels at 96 per inch (Qt scales them to the device).
    // Platforms that report less use a point-per-pixel convention (macOS, offscreen: 72) and
    // would shrink every text against its layout, so only a higher, user-chosen resolution
    // counts. Read once: fonts measured earlier must stay valid.
    static int Cached = 0;
    if (Cached)
        return Cached;
    if (!qGuiApp)
        return 96;
    const QString Platform = QGuiApplication::platformName();
    int Dpi = 96;
    if (Platform != "offscreen" && Platform != "minimal")
        if (const QScreen* Screen = QGuiApplication::primaryScreen())
            Dpi = std::max(96, static_cast<int>(std::lround(Screen->logicalDotsPerInchY())));
    Cached = Dpi;
    return Cached;
}

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, ScreenPixelsPerInch());
}

void TFont::SetSize(int Points)
{
    FHeight = -MulDiv(Points, ScreenPixelsPerInch(), 72);
}

// Qt takes the first installed family of the list itself, so the font database is never
// asked here: each question costs a fontconfig substitution (a tenth of a millisecond), and
// the forms ask for their faces many times while the program starts.
QStringList FontFamilies(std::string_view Name)
{
    const TFaceAlias* Alias = FindAlias(Name);
    if (!Alias)
        return {FromCp1252(Name)};
    QStringList Families;
    for (const char* Face : Alias->Faces)
        Families.append(QLatin1String(Face));
    return Families;
}

QFont MakeQFont(const TFont& Font)
{
    QFont Q;
    Q.setFamilies(FontFamilies(Font.Name));
    const TFaceAlias* Alias = FindAlias(Font.Name);
    Q.setStyleHint(Alias ? Alias->Hint : QFont::AnyStyle, QFont::NoAntialias);
    Q.setBold(Font.Style & fsBold);
    Q.setItalic(Font.Style & fsItalic);
    Q.setUnderline(Font.Style & fsUnderline);
    Q.setStrikeOut(Font.Style & fsStrikeOut);
    const int H = Font.Height();
    if (H < 0) {
        Q.setPixelSize(-H); // the em height, without internal leading
    } else if (H > 0) {
        // A positive height is the whole cell: the largest em whose cell fits.
        int Pixels = H;
        Q.setPixelSize(Pixels);
        while (Pixels > 1 && QFontMetrics(Q).height() > H)
            Q.setPixelSize(--Pixels);
    } else {
        Q.setPixelSize(MulDiv(8, ScreenPixelsPerInch(), 72)); // a zero height picks the default
    }
    return Q;
}
