// A 100 MB translation file beside the executable, loaded the way the program loads it (the
// host-link component without a host). Each case runs in a child process of its own, so the
// child's peak resident size shows what this one load cost.

#include "hostlink/DemonClient.h"
#include "localization/Lexicor2000.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFileBytes = 100u * 1024u * 1024u;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kInstrumented = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kInstrumented = true;
#else
constexpr bool kInstrumented = false;
#endif
#else
constexpr bool kInstrumented = false;
#endif

struct TLoadResult {
    long GrowthKb = -1;
    long Entries = -1;
    bool LastKeyTranslated = false;
    double Seconds = 0;
};

long PeakKb()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// Loads Dir/Mondel.itl through the component in a child process and reports what it cost.
TLoadResult LoadInChild(const fs::path& Dir, const std::string& LastKey)
{
    int Pipe[2];
    EXPECT_EQ(pipe(Pipe), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        TLoadResult R;
        const long Before = PeakKb();
        const auto Start = std::chrono::steady_clock::now();
        try {
            TDemonApplication App;
            App.ExeName = (Dir / "Mondel.exe").string();
            App.Halt = [](int) {};
            auto* Demon = new TkdbDemonClient(nullptr, App);
            Demon->UseKorvanServer = false;
            Demon->MultiStart = true;
            Demon->Loaded();
            R.Seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
            R.GrowthKb = PeakKb() - Before;
            R.Entries = static_cast<long>(Demon->Translator().Keys().size());
            R.LastKeyTranslated = Demon->Translator().Translate(LastKey) != LastKey;
            delete Demon;
        } catch (const std::exception& E) {
            std::fprintf(stderr, "load failed: %s\n", E.what());
        }
        const ssize_t Written = write(Pipe[1], &R, sizeof R);
        _exit(Written == sizeof R ? 0 : 1);
    }
    close(Pipe[1]);
    TLoadResult R;
    EXPECT_EQ(read(Pipe[0], &R, sizeof R), static_cast<ssize_t>(sizeof R));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "child status " << Status;
    return R;
}

struct TCase {
    const char* Name;
    // Writes about kFileBytes; returns the last key written.
    std::function<std::string(std::ofstream&)> Write;
    long Entries;
};

std::string ManyEntries(std::ofstream& Out)
{
    const std::string Text(100, 't');
    std::string Key;
    std::size_t Written = 0;
    for (long I = 0; Written < kFileBytes; ++I) {
        Key = "Key" + std::to_string(I);
        const std::string Line = "[" + Key + "]=" + Text + "|$$\r\n";
        Out << Line;
        Written += Line.size();
    }
    return Key;
}

// One entry that never ends: the reader must not hold more than the file once or twice.
std::string Unterminated(std::ofstream& Out)
{
    Out << "[First]=one|$$\r\n[Big]=";
    const std::string Block(1 << 20, 'x');
    for (std::size_t I = 0; I < kFileBytes / Block.size(); ++I)
        Out << Block;
    return "First";
}

// After one entry nothing but terminators: an empty entry for every three bytes.
constexpr std::size_t kTerminatorsPerBlock = 1 << 18;
constexpr std::size_t kTerminatorBlocks = kFileBytes / (3 * kTerminatorsPerBlock);

std::string TerminatorsOnly(std::ofstream& Out)
{
    Out << "[First]=one|$$";
    std::string Block;
    for (std::size_t I = 0; I < kTerminatorsPerBlock; ++I)
        Block += "|$$";
    for (std::size_t I = 0; I < kTerminatorBlocks; ++I)
        Out << Block;
    return "First";
}

TEST(LargeItl, HundredMegabytesLoadWithMemoryInProportion)
{
    const fs::path Dir =
        fs::temp_directory_path() / ("mondel-large-itl-" + std::to_string(getpid()));
    fs::create_directories(Dir);
    const std::vector<TCase> Cases = {
        {"many entries", ManyEntries, 0},
        {"unterminated entry", Unterminated, 1},
        {"terminators only", TerminatorsOnly, 1 + kTerminatorBlocks * kTerminatorsPerBlock},
    };
    for (const TCase& C : Cases) {
        std::string LastKey;
        {
            std::ofstream Out(Dir / "Mondel.itl", std::ios::binary | std::ios::trunc);
            LastKey = C.Write(Out);
        }
        const TLoadResult R = LoadInChild(Dir, LastKey);
        std::printf("%s: %.2f s, peak grew by %ld MB, %ld entries\n", C.Name, R.Seconds,
                    R.GrowthKb / 1024, R.Entries);
        EXPECT_TRUE(R.LastKeyTranslated) << C.Name;
        if (C.Entries > 0)
            EXPECT_EQ(R.Entries, C.Entries) << C.Name;
        else
            EXPECT_GT(R.Entries, 500000) << C.Name;
        // The file is held once, as the stream the table is parsed from, plus the table itself:
        // a small multiple of its size, never more.
        // AddressSanitizer's redzones and quarantine inflate every allocation, so the bound
        // only holds for a plain build.
        EXPECT_GE(R.GrowthKb, 0) << C.Name;
        if (!kInstrumented) {
            EXPECT_LT(R.GrowthKb, static_cast<long>(5 * kFileBytes / 1024)) << C.Name;
        }
    }
    fs::remove_all(Dir);
}

} // namespace
