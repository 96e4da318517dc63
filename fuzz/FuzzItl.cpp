// The ITL reader on arbitrary bytes: a whole translation file through the translator, and the
// stream search with a search text taken from the input.
//
// Input: byte 0 gives the search text's length (0-7), the next bytes are the search text, the
// rest is the stream. The whole input is also loaded as a translation file.

#include "localization/FindTextInStream.h"
#include "localization/Lexicor2000.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool EndsWithIgnoringCase(std::string_view Text, std::string_view Tail)
{
    if (Tail.size() > Text.size())
        return false;
    Text.remove_prefix(Text.size() - Tail.size());
    for (std::size_t I = 0; I < Tail.size(); ++I) {
        const auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? char(C + 32) : C; };
        if (Lower(Text[I]) != Lower(Tail[I]))
            return false;
    }
    return true;
}

void LoadAndTranslate(const std::string& Bytes)
{
    TLexicor2000 Lexicor("Fuzz");
    std::istringstream Stream(Bytes);
    Lexicor.LoadFromStream(Stream);
    if (Lexicor.Keys().size() != Lexicor.Texts().size())
        std::abort();
    for (const std::string_view Key : Lexicor.Keys())
        Lexicor.Translate(Key, {"<%2%>", "x"});
    Lexicor.Translate("lx_not_there");
}

// Cuts the stream into pieces as the reader does; each found piece ends with the search text.
void SearchAll(std::string_view Needle, const std::string& Haystack)
{
    std::istringstream Stream(Haystack);
    for (std::size_t Round = 0; Round <= Haystack.size(); ++Round) {
        int Status = 1;
        std::string Text;
        FindTextInStream(Stream, Needle, Status, Text);
        if (Status != 0) {
            if (Status != -1 || !Text.empty())
                std::abort();
            return;
        }
        if (!EndsWithIgnoringCase(Text, Needle))
            std::abort();
    }
    std::abort(); // every found piece takes at least one byte, so this is a hang
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    LoadAndTranslate(Bytes);
    if (Size == 0)
        return 0;
    const std::size_t NeedleSize = std::min<std::size_t>(Data[0] % 8, Size - 1);
    SearchAll(std::string_view(Bytes).substr(1, NeedleSize), Bytes.substr(1 + NeedleSize));
    return 0;
}
