// Arbitrary bytes, huge files and failing streams.

#include "localization/Lexicor2000.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Entries the reader must find: non-overlapping terminators, left to right.
std::size_t CountTerminators(const std::string& Bytes)
{
    std::size_t Count = 0;
    for (std::size_t At = Bytes.find("|$$"); At != std::string::npos;
         At = Bytes.find("|$$", At + 3))
        ++Count;
    return Count;
}

TEST(BadInput, ArbitraryBytesFollowTheCuttingRules)
{
    std::mt19937 Random(7);
    for (int Round = 0; Round < 300; ++Round) {
        // Every byte value, the five undefined in the code page and NUL included, with the
        // format's own characters over-represented so entries of every shape appear.
        std::string File(std::uniform_int_distribution<std::size_t>(0, 4000)(Random), '\0');
        for (char& C : File) {
            const unsigned Pick = std::uniform_int_distribution<unsigned>(0, 319)(Random);
            C = Pick < 256 ? static_cast<char>(Pick) : "[]=|$\r\n\\<%>"[Pick % 11];
        }
        TLexicor2000 L("App");
        std::istringstream In(File);
        L.LoadFromStream(In);
        ASSERT_EQ(L.Keys().size(), CountTerminators(File));
        ASSERT_EQ(L.Texts().size(), L.Keys().size());
        for (const std::string_view Key : L.Keys()) {
            EXPECT_EQ(Key.find_first_of("\r\n\tABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
            EXPECT_EQ(Key.find("  "), std::string::npos);
            EXPECT_NE(Key.rfind(' ', 0), 0u);
        }
        for (std::size_t I = 0; I < L.Keys().size(); ++I)
            if (!L.Keys()[I].empty())
                L.Translate(L.Keys()[I], {"x", "y"});
    }
}

TEST(BadInput, HundredMegabyteFilesLoad)
{
    const fs::path Path = fs::temp_directory_path() / "mondel-l10n-huge.itl";
    std::mt19937 Random(11);
    std::string Bytes(100u << 20, '\0');
    for (std::size_t I = 0; I < Bytes.size(); I += 4) {
        const std::uint32_t R = Random();
        std::memcpy(&Bytes[I], &R, 4);
    }
    for (int I = 0; I < 50; ++I)
        Bytes.replace(std::uniform_int_distribution<std::size_t>(0, Bytes.size() - 3)(Random), 3,
                      "|$$");
    std::ofstream(Path, std::ios::binary).write(Bytes.data(), std::streamsize(Bytes.size()));

    TLexicor2000 L("");
    {
        std::ifstream In(Path, std::ios::binary);
        L.LoadFromStream(In);
    }
    EXPECT_EQ(L.Keys().size(), CountTerminators(Bytes));

    // Without any terminator the table ends up empty.
    for (std::size_t At = Bytes.find("|$$"); At != std::string::npos; At = Bytes.find("|$$"))
        Bytes[At] = 'x';
    std::istringstream Plain(std::move(Bytes));
    L.LoadFromStream(Plain);
    EXPECT_TRUE(L.Keys().empty());
    fs::remove(Path);
}

// A stream that dies after a few good bytes.
class TBrokenBuf : public std::stringbuf {
public:
    TBrokenBuf(std::string S, std::size_t Good)
        : std::stringbuf(std::move(S), std::ios_base::in), FGood(Good)
    {}

protected:
    std::streamsize xsgetn(char* S, std::streamsize N) override
    {
        if (gptr() - eback() + N > std::streamsize(FGood))
            throw std::ios_base::failure("medium error");
        return std::stringbuf::xsgetn(S, N);
    }

private:
    std::size_t FGood;
};

TEST(BadInput, ReadErrorPropagatesAndKeepsThePreviousTable)
{
    TLexicor2000 L("");
    std::istringstream Good("[Exit]=Close|$$");
    L.LoadFromStream(Good);

    std::string File;
    for (int I = 0; I < 20000; ++I)
        File += "[Exit]=Other|$$";
    // Early, and after many good blocks.
    for (const std::size_t Good : {std::size_t(700), std::size_t(200000)}) {
        TBrokenBuf Buf(File, Good);
        std::istream Broken(&Buf);
        EXPECT_THROW(L.LoadFromStream(Broken), EStreamReadError);
        EXPECT_EQ(L.Translate("Exit"), "Close");
        EXPECT_EQ(L.Keys().size(), 1u);
    }
}

TEST(BadInput, DirectoryOpenedAsAFileIsAReadError)
{
    std::ifstream In(fs::temp_directory_path(), std::ios::binary);
    if (!In.is_open())
        GTEST_SKIP() << "this platform refuses to open a directory for reading";
    std::ifstream Probe(fs::temp_directory_path(), std::ios::binary);
    Probe.peek();
    if (!Probe.bad())
        GTEST_SKIP() << "this C++ library reads a directory as an empty file, with no error";
    TLexicor2000 L("");
    EXPECT_THROW(L.LoadFromStream(In), EStreamReadError);
}

} // namespace
