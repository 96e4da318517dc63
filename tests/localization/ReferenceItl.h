#pragma once
// Word-for-word implementations of the original stream search, which re-lowers and re-searches
// the whole accumulated text after every 256-byte read, and a stream that reads short before
// its end: the yardsticks of the search and the loader tests.

#include "common/StrUtils.h"
#include "localization/StreamAccess.h"

#include <memory>
#include <sstream>
#include <string>

namespace ItlReference {

inline void FindTextInStream(std::istream& Stream, const std::string& SearchText, int& Status,
                             std::string& Text)
{
    Status = -1;
    const std::string Search = AsciiLowerCase(SearchText);
    Text.clear();
    const std::streamoff P = StreamPosition(Stream);
    // Pos() of an empty needle is 0, so an empty search text is never contained.
    const auto Pos = [&](const std::string& Haystack) -> std::streamoff {
        const auto I = Search.empty() ? std::string::npos : Haystack.find(Search);
        return I == std::string::npos ? 0 : std::streamoff(I) + 1;
    };
    for (;;) {
        char Buffer[256];
        const std::size_t Got = ReadBlock(Stream, Buffer, sizeof Buffer);
        Text.append(Buffer, Got);
        if (Got < sizeof Buffer || Pos(AsciiLowerCase(Text)) > 0)
            break;
    }
    const std::streamoff Index = Pos(AsciiLowerCase(Text));
    if (Index > 0) {
        Status = 0;
        Text.resize(static_cast<std::size_t>(Index) + Search.size() - 1);
    }
    SetStreamPosition(Stream, P + Index + std::streamoff(Search.size()) - 1);
}

// Returns short reads where its content says so: each read ends after the first '#'.
class TChoppyBuf : public std::stringbuf {
public:
    explicit TChoppyBuf(std::string S) : std::stringbuf(std::move(S), std::ios_base::in) {}

protected:
    std::streamsize xsgetn(char* S, std::streamsize N) override
    {
        const std::streamsize Got = std::stringbuf::xsgetn(S, N);
        for (std::streamsize I = 0; I < Got; ++I)
            if (S[I] == '#') {
                const std::streamsize Keep = I + 1;
                seekoff(Keep - Got, std::ios_base::cur, std::ios_base::in);
                return Keep;
            }
        return Got;
    }
};

// A stream buffer over File: one that reads in short pieces when Choppy, else a plain one.
inline std::unique_ptr<std::streambuf> MakeStreamBuf(const std::string& File, bool Choppy)
{
    if (Choppy)
        return std::make_unique<TChoppyBuf>(File);
    return std::make_unique<std::stringbuf>(File, std::ios_base::in);
}

} // namespace ItlReference
