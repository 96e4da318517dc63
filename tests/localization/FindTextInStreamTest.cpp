// The stream search against a word-for-word implementation of the original procedure.

#include "localization/FindTextInStream.h"

#include "common/StrUtils.h"
#include "localization/StreamAccess.h"
#include "tests/localization/ReferenceItl.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

std::string AsciiUpper(std::string S)
{
    for (char& C : S)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return S;
}

struct TResult {
    int Status;
    std::string Text; // kept only for a found piece: without one it means nothing
    std::streamoff Position;
    bool operator==(const TResult&) const = default;
};

template <typename Find>
std::vector<TResult> RunAll(std::istream& In, const std::string& Needle, std::streamoff Start,
                            Find F)
{
    SetStreamPosition(In, Start);
    std::vector<TResult> Results;
    for (int Calls = 0; Calls < 100000; ++Calls) {
        TResult R{};
        F(In, Needle, R.Status, R.Text);
        if (R.Status != 0)
            R.Text.clear();
        R.Position = StreamPosition(In);
        Results.push_back(R);
        if (R.Status != 0)
            break;
    }
    return Results;
}

TEST(FindTextInStream, SameChunksStatusesAndPositionsAsTheOriginalOnRandomFiles)
{
    std::mt19937 Random(20240607);
    const std::string Alphabet("|$Ab[]=x\r\n\0\xE4#", 14);
    const std::string Needles[] = {"|$$",    "$", "aB|", "||$$$",
                                   "x\r\nb", "Q", "",    std::string(300, 'x')};
    for (int Round = 0; Round < 600; ++Round) {
        const std::string& Needle = Needles[Round % std::size(Needles)];
        // Whole needles, their beginnings and ends, upper-cased copies and noise, so that
        // occurrences straddle the 256-byte block boundaries at every offset; the amount of
        // noise varies so that gaps between occurrences span one block or many.
        // Now and then a piece longer than what the search keeps in memory.
        const bool Big = Round % 60 == 59;
        const double Noise = Big ? 1e9 : std::uniform_real_distribution<double>(0, 600)(Random);
        std::discrete_distribution<int> Token({1, 1, 1, 1, Noise});
        const std::size_t Size =
            Big ? std::uniform_int_distribution<std::size_t>(66000, 140000)(Random)
                : std::uniform_int_distribution<std::size_t>(0, 3000)(Random);
        std::string File;
        while (File.size() < Size) {
            const std::size_t Cut =
                std::uniform_int_distribution<std::size_t>(0, Needle.size())(Random);
            switch (Token(Random)) {
            case 0:
                File += Needle;
                break;
            case 1:
                File += Needle.substr(0, Cut);
                break;
            case 2:
                File += Needle.substr(Cut);
                break;
            case 3:
                File += AsciiUpper(Needle);
                break;
            default:
                File += Alphabet[std::uniform_int_distribution<std::size_t>(0, Alphabet.size() -
                                                                                   1)(Random)];
            }
        }
        for (int I = 0; Big && I < 2; ++I)
            File.insert(
                std::uniform_int_distribution<std::size_t>(File.size() / 2, File.size())(Random),
                AsciiUpper(Needle));
        const std::streamoff Start = std::uniform_int_distribution<std::streamoff>(
            0, std::streamoff(File.size()) / 4)(Random);
        const bool Choppy = Round % 3 == 0;
        auto BufA = ItlReference::MakeStreamBuf(File, Choppy);
        auto BufB = ItlReference::MakeStreamBuf(File, Choppy);
        std::istream A(BufA.get());
        std::istream B(BufB.get());
        const auto Expected = RunAll(A, Needle, Start, ItlReference::FindTextInStream);
        const auto Actual = RunAll(B, Needle, Start,
                                   [](std::istream& S, const std::string& N, int& St,
                                      std::string& T) { FindTextInStream(S, N, St, T); });
        ASSERT_EQ(Actual, Expected) << "round " << Round << " needle '" << Needle << "' size "
                                    << File.size() << " start " << Start;
    }
}

TEST(FindTextInStream, ChunkEndsAtTheFirstOccurrenceWithLettersKept)
{
    std::istringstream In("Key aB| tail aB|");
    int Status = 1;
    std::string Text;
    FindTextInStream(In, "Ab|", Status, Text);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(Text, "Key aB|");
    EXPECT_EQ(StreamPosition(In), 7);
    FindTextInStream(In, "Ab|", Status, Text);
    EXPECT_EQ(Text, " tail aB|");
    FindTextInStream(In, "Ab|", Status, Text);
    EXPECT_EQ(Status, -1);
}

TEST(FindTextInStream, OccurrenceAcrossABlockBoundary)
{
    const std::string File = std::string(255, 'x') + "|$$rest";
    std::istringstream In(File);
    int Status = -1;
    std::string Text;
    FindTextInStream(In, "|$$", Status, Text);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(Text, File.substr(0, 258));
    EXPECT_EQ(StreamPosition(In), 258);
}

// A stream whose source fails after some bytes, like a file on a vanished network drive.
class TFailingBuf : public std::streambuf {
public:
    explicit TFailingBuf(std::size_t GoodBytes) : FLeft(GoodBytes) {}

protected:
    int_type underflow() override
    {
        if (FLeft == 0)
            throw std::runtime_error("device gone");
        FChar = '|';
        --FLeft;
        setg(&FChar, &FChar, &FChar + 1);
        return traits_type::to_int_type(FChar);
    }
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override
    {
        return 0;
    }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return 0; }

private:
    std::size_t FLeft;
    char FChar = 0;
};

TEST(FindTextInStream, ReadErrorsPropagate)
{
    int Status = 0;
    std::string Text;
    {
        TFailingBuf Buf(600);
        std::istream In(&Buf);
        EXPECT_THROW(FindTextInStream(In, "|$$", Status, Text), EStreamReadError);
    }
    {
        // A stream that raises its own errors keeps them.
        TFailingBuf Buf(600);
        std::istream In(&Buf);
        In.exceptions(std::ios_base::badbit);
        EXPECT_THROW(FindTextInStream(In, "|$$", Status, Text), std::runtime_error);
    }
}

} // namespace
