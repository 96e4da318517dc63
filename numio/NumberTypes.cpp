/*
 * Translates the separator setting into the characters a grammar accepts and the one written into
 * text. dsSystem is resolved through one value shared by the whole process.
 */
#include "numio/NumberTypes.h"

#include <clocale>

namespace {

char LocaleDecimalSeparator()
{
    const std::lconv* Conv = std::localeconv();
    if (Conv == nullptr || Conv->decimal_point == nullptr || Conv->decimal_point[0] == '\0')
        return '.';
    return Conv->decimal_point[0];
}

// 0 until first asked or forced.
char GSystemSep = 0;

} // namespace

char SystemDecimalSeparator()
{
    // The locale is asked once and the answer kept, so a later locale change has no effect.
    if (GSystemSep == 0)
        GSystemSep = LocaleDecimalSeparator();
    return GSystemSep;
}

void SetSystemDecimalSeparator(char Sep)
{
    // Storing '\0' makes the next query ask the locale again.
    GSystemSep = Sep;
}

TSepMode SepModeOf(TDecPSep Sep)
{
    switch (Sep) {
    case dsDot:
        return TSepMode::Dot;
    case dsComma:
        return TSepMode::Comma;
    case dsBoth:
        return TSepMode::Both;
    case dsSystem:
        break;
    }
    return SystemDecimalSeparator() == '.' ? TSepMode::Dot : TSepMode::Comma;
}

char SeparatorCharOf(TDecPSep Sep)
{
    switch (Sep) {
    case dsComma:
        return ',';
    case dsSystem:
        return SystemDecimalSeparator();
    case dsDot:
    case dsBoth:
        break;
    }
    return '.';
}
