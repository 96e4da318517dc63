#include "platform/gui/CodePage.h"

#include <array>

namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which
// map to the C1 control of the same number (as Windows itself does).
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t UnicodeOf(unsigned char B)
{
    if (B >= 0x80 && B <= 0x9F && HighControls[B - 0x80] != 0)
        return HighControls[B - 0x80];
    return B;
}

} // namespace

QString FromCp1252(std::string_view Bytes)
{
    QString Result;
    Result.reserve(static_cast<qsizetype>(Bytes.size()));
    for (char C : Bytes)
        Result.append(QChar(UnicodeOf(static_cast<unsigned char>(C))));
    return Result;
}

std::string ToCp1252(const QString& Text)
{
    std::string Result;
    Result.reserve(static_cast<std::size_t>(Text.size()));
    for (QChar Ch : Text) {
        if (Ch.isLowSurrogate())
            continue; // a pair outside the BMP becomes one '?', from its high half
        const char16_t U = Ch.unicode();
        char Byte = '?';
        if (U < 0x80 || (U >= 0xA0 && U <= 0xFF)) {
            Byte = static_cast<char>(U);
        } else {
            for (std::size_t I = 0; I < HighControls.size(); ++I)
                if (HighControls[I] == U || (HighControls[I] == 0 && U == 0x80 + I))
                    Byte = static_cast<char>(0x80 + I);
        }
        Result.push_back(Byte);
    }
    return Result;
}
