// The skeleton translation file written when the translator is freed.

#include "localization/Lexicor2000.h"
#include "tests/localization/TableStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// A new directory under the temporary one. create_directory refuses a name that exists, so
// suites running at the same time never share one.
fs::path MakeUniqueDir()
{
    std::random_device Seed;
    std::mt19937_64 Draw(Seed());
    for (int Try = 0; Try < 100; ++Try) {
        const fs::path Dir = fs::temp_directory_path() / ("mondel-l10n-" + std::to_string(Draw()));
        if (fs::create_directory(Dir))
            return Dir;
    }
    throw std::runtime_error("no free name for a temporary directory");
}

// Runs each test in a fresh current directory, since the skeleton is written there.
class Skeleton : public testing::Test {
protected:
    void SetUp() override
    {
        FOldDir = fs::current_path();
        FDir = MakeUniqueDir();
        fs::current_path(FDir);
    }
    void TearDown() override
    {
        fs::current_path(FOldDir);
        fs::remove_all(FDir);
    }

    static TLexicor2000* MakeTranslator(TComponent* Owner = nullptr)
    {
        auto* L = new TLexicor2000("", Owner);
        L->SetExeName("/opt/mondel/Mondel.exe");
        std::istringstream In("[Exit]=Close|$$\r\n[MMAxes]=First\\nsecond|$$[Exit]=Again|$$");
        L->LoadFromStream(In);
        return L;
    }

    fs::path FOldDir;
    fs::path FDir;
};

const std::string ExpectedSkeleton = "[Foo]=Foo|$$\r\n"
                                     "[Bar]=Bar|$$\r\n"
                                     "[exit]=Close|$$\r\n"
                                     "[mmaxes]=First\r\nsecond|$$\r\n"
                                     "[exit]=Again|$$\r\n";

TEST_F(Skeleton, MissingKeysFirstThenEveryLoadedEntryInTheCurrentDirectory)
{
    TLexicor2000* L = MakeTranslator();
    L->SetAutoCreateItlFile(true);
    for (const char* Key : {"Foo", "Exit", "Foo", "FOO", "Bar"})
        L->Translate(Key);
    delete L;
    EXPECT_EQ(ReadFile(FDir / "Mondel.itl"), ExpectedSkeleton);
    EXPECT_FALSE(fs::exists(FDir / "Mondel.itl.tmp"));
}

TEST_F(Skeleton, ReplacesAnExistingFileAndReadsBackToTheSameTable)
{
    std::ofstream(FDir / "Mondel.itl") << "old content that is much longer than the new one";
    TLexicor2000* L = MakeTranslator();
    const auto Keys = Strings(L->Keys());
    const auto Texts = Strings(L->Texts());
    L->SetAutoCreateItlFile(true);
    delete L;

    TLexicor2000 Back("");
    std::ifstream In(FDir / "Mondel.itl", std::ios::binary);
    Back.LoadFromStream(In);
    EXPECT_EQ(Strings(Back.Keys()), Keys);
    // The written line break of a loaded "\n" reads back as two spaces: the format has no
    // escape for it, so the skeleton keeps what the table holds.
    EXPECT_EQ(Back.Texts()[1], "First  second");
    EXPECT_EQ(Back.Texts()[0], Texts[0]);
}

TEST_F(Skeleton, NothingWrittenWithoutAutoCreate)
{
    delete MakeTranslator();
    EXPECT_TRUE(fs::is_empty(FDir));
}

TEST_F(Skeleton, ExecutableWithoutExtensionGetsOneAppended)
{
    TLexicor2000 L("");
    L.SetExeName("/usr/bin/mondel");
    L.Translate("Foo");
    L.SetAutoCreateItlFile(true);
    L.Translate("Foo");
    L.WriteItlFile();
    EXPECT_EQ(ReadFile(FDir / "mondel.itl"), "[Foo]=Foo|$$\r\n");
    L.SetAutoCreateItlFile(false);
}

// Root may write anywhere, so an unwritable place is made by the file system itself: a
// directory standing where a file should go (it works on Windows too, which cannot remove a
// current directory).
TEST_F(Skeleton, UnwritablePlaceRaisesAClearErrorAndLosesNothingElse)
{
    fs::create_directory(FDir / "Mondel.itl");
    TLexicor2000* L = MakeTranslator();
    L->SetAutoCreateItlFile(true);
    L->Translate("Foo");
    try {
        L->WriteItlFile();
        ADD_FAILURE() << "no error";
    } catch (const EItlWriteError& E) {
        EXPECT_EQ(
            std::string(E.Message()).rfind("Cannot write the translation file \"Mondel.itl\": ", 0),
            0u)
            << E.Message();
    }
    EXPECT_TRUE(fs::is_directory(FDir / "Mondel.itl"));
    EXPECT_FALSE(fs::exists(FDir / "Mondel.itl.tmp"));
    // The table and the recorded keys are still there and still answer.
    EXPECT_EQ(L->Translate("Exit"), "Close");
    EXPECT_EQ(L->MissingEntries().size(), 1u);
    delete L;
}

TEST_F(Skeleton, FailureDuringDestructionIsReportedAndTheOwnerStillFreesEverything)
{
    // A directory holds the temporary file's name: the new content cannot be written.
    fs::create_directory(FDir / "Mondel.itl.tmp");
    int Freed = 0;
    struct TProbe : TComponent {
        TProbe(TComponent* Owner, int& Count) : TComponent(Owner), FCount(Count) {}
        ~TProbe() override { ++FCount; }
        int& FCount;
    };
    auto* Owner = new TProbe(nullptr, Freed);
    new TProbe(Owner, Freed);
    TLexicor2000* L = MakeTranslator(Owner);
    new TProbe(Owner, Freed);
    L->SetAutoCreateItlFile(true);
    std::vector<std::string> Reports;
    L->OnItlWriteError = [&](TObject* Sender, const std::string& Message) {
        EXPECT_EQ(Sender, L);
        Reports.push_back(Message);
    };
    delete Owner;
    EXPECT_EQ(Freed, 3);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_NE(Reports[0].find("\"Mondel.itl\""), std::string::npos) << Reports[0];
}

TEST_F(Skeleton, UnknownExecutableNameIsAClearError)
{
    TLexicor2000 L("");
    L.SetAutoCreateItlFile(true);
    EXPECT_THROW(L.WriteItlFile(), EItlWriteError);
    L.OnItlWriteError = [](TObject*, const std::string&) {};
}

} // namespace
