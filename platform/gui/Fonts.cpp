#include "platform/gui/Fonts.h"

#include "common/StrUtils.h"
#include "platform/gui/CodePage.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace {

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

namespace {

// The first installed face of an alias (empty when none is), found once per process from the
// font database's family list. Asking the database face by face (hasFamily) runs a fontconfig
// substitution each time, and the forms ask for their faces many times while the program
// starts. A single family rather than the whole list: Qt queries the fallbacks of every extra
// family as soon as it loads the font.
const QString& InstalledFace(const TFaceAlias& Alias)
{
    static std::array<QString, FaceAliases.size()> Found;
    QString& Face = Found[static_cast<std::size_t>(&Alias - FaceAliases.data())];
    if (Face.isNull()) {
        const QStringList Installed = QFontDatabase::families();
        Face = QLatin1String("");
        for (const char* Candidate : Alias.Faces)
            if (Installed.contains(QLatin1String(Candidate), Qt::CaseInsensitive)) {
                Face = QLatin1String(Candidate);
                break;
            }
    }
    return Face;
}

} // namespace

QString ResolveFontFamily(std::string_view Name)
{
    if (const TFaceAlias* Alias = FindAlias(Name))
        if (const QString& Face = InstalledFace(*Alias); !Face.isEmpty())
            return Face;
    return FromCp1252(Name);
}

QFont MakeQFont(const TFont& Font)
{
    QFont Q;
    Q.setFamilies({ResolveFontFamily(Font.Name)});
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
        TFont Default; // a zero height picks the default size
        Default.SetSize(8);
        Q.setPixelSize(-Default.Height());
    }
    return Q;
}
