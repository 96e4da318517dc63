// The loader, which reads the stream in large blocks, against the original one: the stream
// search called again and again from the start and each piece cut by the format's rules, both
// written out word for word.

#include "common/StrUtils.h"
#include "localization/Lexicor2000.h"
#include "tests/localization/TableStrings.h"
#include "tests/localization/ReferenceItl.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 1-based, 0 when absent.
std::ptrdiff_t Pos(const std::string& Needle, const std::string& S)
{
    const std::size_t At = S.find(Needle);
    return At == std::string::npos ? 0 : std::ptrdiff_t(At) + 1;
}

// Count bytes from the 1-based Index; nothing for a Count below 1 or an Index past the end.
std::string Copy(const std::string& S, std::ptrdiff_t Index, std::ptrdiff_t Count)
{
    Index = std::max<std::ptrdiff_t>(Index, 1);
    if (Count < 1 || Index > std::ptrdiff_t(S.size()))
        return {};
    return S.substr(std::size_t(Index - 1), std::size_t(Count));
}

std::string ReferenceKey(const std::string& Raw)
{
    std::string Key = AsciiLowerCase(Raw);
    for (const char C : {'\r', '\n', '\t'})
        Key = SubstituteChar(Key, C, ' ');
    while (Key.find("  ") != std::string::npos)
        Key = ReplaceSubstring(Key, "  ", " ", false);
    while (!Key.empty() && Key[0] == ' ')
        Key.erase(0, 1);
    return Key;
}

std::string ReferenceText(const std::string& Raw, const std::string& AppName)
{
    std::string Text = SubstituteChar(SubstituteChar(Raw, '\r', ' '), '\n', ' ');
    Text = ReplaceSubstring(Text, "\\n", "\r\n", false);
    return ReplaceSubstring(Text, "<%APPNAME%>", AppName, true);
}

struct TTable {
    std::vector<std::string> Keys;
    std::vector<std::string> Texts;
    std::streamoff Position; // where the stream is left
    bool operator==(const TTable&) const = default;
};

TTable ReferenceLoad(std::istream& In, const std::string& AppName)
{
    TTable Table;
    SetStreamPosition(In, 0);
    for (;;) {
        int Status = -1;
        std::string Chunk;
        ItlReference::FindTextInStream(In, "|$$", Status, Chunk);
        if (Status != 0)
            break;
        const std::ptrdiff_t Open = Pos("[", Chunk);
        const std::ptrdiff_t Assign = Pos("]=", Chunk);
        const auto Size = std::ptrdiff_t(Chunk.size());
        Table.Keys.push_back(ReferenceKey(Copy(Chunk, Open + 1, Assign - Open - 1)));
        Table.Texts.push_back(ReferenceText(Copy(Chunk, Assign + 2, Size - Assign - 4), AppName));
    }
    Table.Position = StreamPosition(In);
    return Table;
}

TTable Load(std::istream& In, const std::string& AppName)
{
    TLexicor2000 L(AppName);
    L.LoadFromStream(In);
    return {Strings(L.Keys()), Strings(L.Texts()), StreamPosition(In)};
}

// Entries of every shape, free text, stray parts of the terminator and of placeholders, line
// breaks of all kinds and now and then a '#', where the choppy stream reads short.
std::string RandomFile(std::mt19937& Random, std::size_t Size)
{
    static const std::vector<std::string> Tokens = {"[",           "]=",
                                                    "|$$",         "|$",
                                                    "$$",          "|",
                                                    "$",           "\r\n",
                                                    "\n",          "\r",
                                                    "\t",          "  ",
                                                    " ",           "\\n",
                                                    "\\N",         "\\",
                                                    "<%",          "%>",
                                                    "Ab",          "xyz",
                                                    "<%APPNAME%>", "<%AppName%>",
                                                    "<%1%>",       "#",
                                                    "\xE4",        std::string(1, '\0')};
    std::discrete_distribution<std::size_t> Pick(
        {6, 6, 8, 1, 1, 1, 1, 2, 1, 1, 1, 1, 4, 2, 1, 1, 1, 1, 12, 12, 1, 1, 1, 0.2, 1, 0.5});
    std::string File;
    while (File.size() < Size)
        File += Tokens[Pick(Random)];
    return File;
}

TEST(ItlLoader, SameTableAndStreamPositionAsTheOriginalOnRandomFiles)
{
    constexpr std::size_t Block = 64 * 1024;
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 120; ++Round) {
        // Small files; files spanning several of the loader's blocks, with a terminator laid
        // across a block boundary; a piece longer than two blocks in the middle or at the end.
        const int Kind = Round % 4;
        const std::size_t Size =
            Kind == 0 ? std::uniform_int_distribution<std::size_t>(0, 3000)(Random)
                      : std::uniform_int_distribution<std::size_t>(Block, 3 * Block)(Random);
        std::string File = RandomFile(Random, Size);
        if (Kind == 1) {
            const std::size_t Boundary = Block * (1 + std::size_t(Round / 4) % 2);
            const std::size_t At = std::min(File.size() - 3, Boundary - 2 + std::size_t(Round % 3));
            File.replace(At, 3, "|$$");
        }
        if (Kind >= 2) {
            const std::string Long(
                std::uniform_int_distribution<std::size_t>(2 * Block, 3 * Block)(Random), 'w');
            File.insert(Kind == 2 ? File.size() / 2 : File.size(), Long);
        }
        const bool Choppy = Round % 3 == 0;
        auto BufA = ItlReference::MakeStreamBuf(File, Choppy);
        auto BufB = ItlReference::MakeStreamBuf(File, Choppy);
        std::istream A(BufA.get());
        std::istream B(BufB.get());
        const TTable Expected = ReferenceLoad(A, "Mondel");
        const TTable Actual = Load(B, "Mondel");
        ASSERT_EQ(Actual.Keys.size(), Expected.Keys.size()) << "round " << Round;
        ASSERT_EQ(Actual, Expected)
            << "round " << Round << " size " << File.size() << (Choppy ? " choppy" : "");
    }
}

// A stream may read short before its end. The original stops at the first short 256-byte read
// of a piece, so a short read that ends exactly at the end of such a read goes unnoticed, and
// one inside it ends the table.
TEST(ItlLoader, ShortReadsBeforeTheEndStopItWhereTheOriginalStops)
{
    const std::string First = "[A]=1|$$";
    for (const std::size_t ShortAt : {std::size_t(255), std::size_t(100)}) {
        std::string File = First + std::string(300, 'x') + "|$$[B]=2|$$";
        File[First.size() + ShortAt] = '#';
        ItlReference::TChoppyBuf BufA(File);
        ItlReference::TChoppyBuf BufB(File);
        std::istream A(&BufA);
        std::istream B(&BufB);
        const TTable Expected = ReferenceLoad(A, "");
        EXPECT_EQ(Expected.Keys.size(), ShortAt == 255 ? 3u : 1u);
        EXPECT_EQ(Load(B, ""), Expected) << "short read after byte " << ShortAt;
    }
}

} // namespace
