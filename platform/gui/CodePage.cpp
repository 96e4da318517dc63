/*
 * Converts text one character at a time through the Windows-1252 table functions, in either
 * direction.
 */
#include "platform/gui/CodePage.h"

#include "common/Windows1252.h"

QString FromCp1252(std::string_view Bytes)
{
    QString Result;
    Result.reserve(static_cast<qsizetype>(Bytes.size()));
    for (char C : Bytes)
        Result.append(
            QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(C)))));
    return Result;
}

std::string ToCp1252(const QString& Text)
{
    std::string Result;
    // An upper bound, since a surrogate pair takes two units but yields one byte: a letter plus a
    // pair reserves 3 and fills 2.
    Result.reserve(static_cast<std::size_t>(Text.size()));
    for (QChar Ch : Text) {
        if (Ch.isLowSurrogate())
            continue; // a pair outside the BMP becomes one '?', from its high half
        const char Byte = static_cast<char>(UnicodeToWindows1252(Ch.unicode()).value_or('?'));
        Result.push_back(Byte);
    }
    return Result;
}
