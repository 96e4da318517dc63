#include "localization/FindTextInStream.h"

#include "common/StrUtils.h"
#include "localization/StreamAccess.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t BlockSize = 256;

bool HasLetter(std::string_view S)
{
    return std::any_of(S.begin(), S.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

// 0-based index of the first occurrence of the lower-case Needle in Text at or after From,
// comparing Text lower-cased, or npos.
std::size_t FindLowered(std::string_view Text, std::string_view Needle, std::size_t From,
                        bool NeedleHasLetter)
{
    // Without letters in the needle, lower-casing Text cannot create or destroy a match.
    if (!NeedleHasLetter)
        return Text.find(Needle, From);
    const auto Equal = [](char T, char N) { return AsciiLower(T) == N; };
    const auto It = std::search(Text.begin() + static_cast<std::ptrdiff_t>(From), Text.end(),
                                Needle.begin(), Needle.end(), Equal);
    return It == Text.end() ? std::string_view::npos : static_cast<std::size_t>(It - Text.begin());
}

} // namespace

// Each block is searched only where an occurrence could end inside it (it may begin up to
// length-1 bytes earlier), so the whole search is linear in the bytes read, yet it stops after
// the same block, finds the same first occurrence and leaves the same position as a search of
// the whole accumulated text after every block would.
void FindTextInStream(std::istream& Stream, std::string_view SearchText, int& Status,
                      std::string& Text)
{
    Status = -1;
    Text.clear();
    const std::string Needle = AsciiLowerCase(SearchText);
    const bool NeedleHasLetter = HasLetter(Needle);
    const std::streamoff Start = StreamPosition(Stream);

    std::array<char, BlockSize> Block;
    std::size_t Found = std::string::npos;
    for (;;) {
        const std::size_t Got = ReadBlock(Stream, Block.data(), Block.size());
        const std::size_t OldSize = Text.size();
        Text.append(Block.data(), Got);
        if (!Needle.empty()) {
            const std::size_t From = OldSize >= Needle.size() ? OldSize - Needle.size() + 1 : 0;
            Found = FindLowered(Text, Needle, From, NeedleHasLetter);
            if (Found != std::string::npos)
                break;
        }
        if (Got < BlockSize)
            break;
    }

    // 1-based index of the occurrence, 0 when there is none, as the position rule counts it.
    const std::streamoff Index = Found == std::string::npos ? 0 : std::streamoff(Found) + 1;
    if (Index > 0) {
        Status = 0;
        Text.resize(Found + Needle.size());
    }
    SetStreamPosition(Stream, Start + Index + std::streamoff(Needle.size()) - 1);
}
