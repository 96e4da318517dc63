#include "localization/ItlFormat.h"

#include "common/StrUtils.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The bytes of S from the 0-based index From, Count of them; a negative Count or a start past
// the end gives "", a Count past the end stops at the end.
std::string_view CopyRange(std::string_view S, std::ptrdiff_t From, std::ptrdiff_t Count)
{
    const auto Size = static_cast<std::ptrdiff_t>(S.size());
    if (Count <= 0 || From < 0 || From >= Size)
        return {};
    return S.substr(static_cast<std::size_t>(From), static_cast<std::size_t>(Count));
}

bool IsLineBreak(char C)
{
    return C == '\r' || C == '\n';
}

// The bytes the text processing changes or looks at.
constexpr auto TextSpecials = [] {
    std::array<bool, 256> Table{};
    for (const unsigned char C : {'\r', '\n', '\\', '<'})
        Table[C] = true;
    return Table;
}();

bool IsTextSpecial(char C)
{
    return TextSpecials[static_cast<unsigned char>(C)];
}

constexpr std::uint64_t EveryByte = 0x0101010101010101;

// Non-zero when a byte of Word equals C (it may flag bytes above a true match as well).
std::uint64_t HasByte(std::uint64_t Word, unsigned char C)
{
    const std::uint64_t X = Word ^ (EveryByte * C);
    return (X - EveryByte) & ~X & (EveryByte << 7);
}

// Index of the first special byte at or after From, or Size. Texts have few of them, so eight
// bytes at a time are tested for all four without a branch per byte.
std::size_t NextTextSpecial(const char* P, std::size_t From, std::size_t Size)
{
    for (; From + 8 <= Size; From += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, P + From, 8);
        if (HasByte(Word, '\r') | HasByte(Word, '\n') | HasByte(Word, '\\') | HasByte(Word, '<'))
            break;
    }
    while (From < Size && !IsTextSpecial(P[From]))
        ++From;
    return From;
}

} // namespace

TItlEntry CutItlChunk(std::string_view Chunk, std::string_view AppName)
{
    // Positions counted from 1, with 0 for "absent", so each case of the rules falls out of
    // the same two ranges.
    const auto ToPos = [](std::size_t I) {
        return I == std::string_view::npos ? std::ptrdiff_t(0) : std::ptrdiff_t(I) + 1;
    };
    const std::ptrdiff_t Open = ToPos(Chunk.find('['));
    const std::ptrdiff_t Assign = ToPos(Chunk.find("]="));
    const auto Size = static_cast<std::ptrdiff_t>(Chunk.size());
    const auto TerminatorSize = static_cast<std::ptrdiff_t>(ItlTerminator.size());

    const std::string_view RawKey = CopyRange(Chunk, Open, Assign - Open - 1);
    const std::string_view RawText =
        CopyRange(Chunk, Assign + 1, Size - Assign - 1 - TerminatorSize);
    return {NormaliseItlKey(RawKey), ProcessItlText(RawText, AppName)};
}

std::string NormaliseItlKey(std::string_view RawKey)
{
    std::string Key(RawKey.size(), ' ');
    char* const Begin = Key.data();
    char* Out = Begin;
    for (char C : RawKey) {
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a'); // ASCII only, as everywhere in the suite
        else if (IsLineBreak(C) || C == '\t')
            C = ' ';
        if (C == ' ' && (Out == Begin || Out[-1] == ' '))
            continue;
        *Out++ = C;
    }
    Key.resize(static_cast<std::size_t>(Out - Begin));
    return Key;
}

std::string ProcessItlText(std::string_view RawText, std::string_view AppName)
{
    // Every step keeps the length (a line break becomes one space, backslash-n becomes CR LF),
    // so the text is rewritten in place, in one pass. Reading the next byte before it is
    // rewritten is safe: an "n" is never a line break.
    std::string Text(RawText);
    char* const P = Text.data();
    const std::size_t Size = Text.size();
    // No line break or backslash-n can make or break a "<%", so the raw bytes tell whether the
    // placeholder can occur at all.
    bool MayHavePlaceholder = false;
    for (std::size_t I = NextTextSpecial(P, 0, Size); I < Size;
         I = NextTextSpecial(P, I + 1, Size)) {
        const char C = P[I];
        if (IsLineBreak(C)) {
            P[I] = ' ';
        } else if (I + 1 < Size) {
            if (C == '\\' && P[I + 1] == 'n') {
                P[I] = '\r';
                P[++I] = '\n';
            } else if (C == '<' && P[I + 1] == '%') {
                MayHavePlaceholder = true;
            }
        }
    }
    if (!MayHavePlaceholder)
        return Text;
    constexpr std::string_view AppNamePlaceholder = "<%APPNAME%>";
    return ReplaceSubstring(Text, AppNamePlaceholder, AppName, true);
}

std::string ItlEntryLine(std::string_view Key, std::string_view Text)
{
    std::string Line;
    Line.reserve(Key.size() + Text.size() + 6);
    Line.append("[").append(Key).append("]=").append(Text).append(ItlTerminator);
    return Line;
}

std::string ItlFileNameFor(std::string_view ExePath)
{
    const std::size_t Slash = ExePath.find_last_of("/\\");
    const std::string_view Base =
        Slash == std::string_view::npos ? ExePath : ExePath.substr(Slash + 1);
    if (Base.empty())
        return {};
    if (Base.size() >= 4 && Base[Base.size() - 4] == '.')
        return std::string(Base.substr(0, Base.size() - 3)) + "itl";
    return std::string(Base) + ".itl";
}
