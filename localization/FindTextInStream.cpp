#include "localization/FindTextInStream.h"

#include "common/StrUtils.h"
#include "localization/StreamAccess.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t BlockSize = 256;
// Bytes kept while searching; a longer piece is read again once it is found.
constexpr std::size_t KeepLimit = 64 * 1024;

bool HasLetter(std::string_view S)
{
    return std::any_of(S.begin(), S.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

// 0-based index of the first occurrence of the lower-case Needle in Text, comparing Text
// lower-cased, or npos.
std::size_t FindLowered(std::string_view Text, std::string_view Needle, bool NeedleHasLetter)
{
    // Without letters in the needle, lower-casing Text cannot create or destroy a match.
    if (!NeedleHasLetter)
        return Text.find(Needle);
    const auto Equal = [](char T, char N) { return AsciiLower(T) == N; };
    const auto It = std::search(Text.begin(), Text.end(), Needle.begin(), Needle.end(), Equal);
    return It == Text.end() ? std::string_view::npos : static_cast<std::size_t>(It - Text.begin());
}

void ReadExactly(std::istream& Stream, std::string& Text, std::size_t Size)
{
    Text.resize(Size);
    if (ReadBlock(Stream, Text.data(), Size) != Size)
        throw EStreamReadError(); // the stream shrank between the two reads
}

} // namespace

// The search stops after the same 256-byte block as a search of the whole accumulated text
// after every block would, and finds the same first occurrence; but each block is searched
// only together with the last length-1 bytes before it (an occurrence found there is new, and
// none can lie wholly in those bytes), so the work is linear in the bytes read.
void FindTextInStream(std::istream& Stream, std::string_view SearchText, int& Status,
                      std::string& Text)
{
    FindTextInStream(Stream, SearchText, StreamPosition(Stream), Status, Text);
}

void FindTextInStream(std::istream& Stream, std::string_view SearchText, std::streamoff Start,
                      int& Status, std::string& Text)
{
    Status = -1;
    Text.clear();
    const std::string Needle = AsciiLowerCase(SearchText);
    const bool NeedleHasLetter = HasLetter(Needle);

    std::array<char, BlockSize> Block; // used once Text no longer keeps the bytes
    bool Keeping = true;               // Text holds every byte read; searched in place
    std::string Window;                // otherwise: the tail of the bytes before, then the block
    std::size_t WindowAt = 0;          // offset of Window from Start
    std::size_t Found = std::string::npos; // offset of the occurrence from Start
    const std::size_t Tail = Needle.empty() ? 0 : Needle.size() - 1;
    for (;;) {
        std::size_t Got = 0;
        if (Keeping) {
            const std::size_t Before = Text.size();
            Text.resize(Before + BlockSize);
            Got = ReadBlock(Stream, Text.data() + Before, BlockSize);
            Text.resize(Before + Got);
            WindowAt = Before > Tail ? Before - Tail : 0;
            if (Text.size() > KeepLimit) {
                // Hand over to the window: keep only what a later occurrence may begin with.
                Window.assign(Text, WindowAt);
                Keeping = false;
                std::string().swap(Text);
            }
        } else {
            Got = ReadBlock(Stream, Block.data(), Block.size());
            Window.append(Block.data(), Got);
        }
        if (!Needle.empty()) {
            const std::string_view Area =
                Keeping ? std::string_view(Text).substr(WindowAt) : std::string_view(Window);
            if (const auto At = FindLowered(Area, Needle, NeedleHasLetter);
                At != std::string::npos) {
                Found = WindowAt + At;
                break;
            }
            if (!Keeping) {
                const std::size_t Keep = std::min(Window.size(), Tail);
                WindowAt += Window.size() - Keep;
                Window.erase(0, Window.size() - Keep);
            }
        }
        if (Got < BlockSize)
            break;
    }

    // 1-based index of the occurrence, 0 when there is none, as the position rule counts it.
    const std::streamoff Index = Found == std::string::npos ? 0 : std::streamoff(Found) + 1;
    if (Index > 0) {
        Status = 0;
        if (Keeping) {
            Text.resize(Found + Needle.size());
        } else {
            SetStreamPosition(Stream, Start);
            ReadExactly(Stream, Text, Found + Needle.size());
        }
    } else {
        Text.clear();
    }
    SetStreamPosition(Stream, Start + Index + std::streamoff(Needle.size()) - 1);
}
