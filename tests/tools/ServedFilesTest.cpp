/*
 * Checks which names TServedFiles resolves to a file, how it cuts a path down to its file name,
 * and how ParseHostOptions reads a command line. For each of its tests the fixture builds a small
 * tree in the temporary directory, with files that may be served under Root and secret.txt beside
 * it, and removes the tree afterwards.
 */
#include "tools/praxo-host/ServedFiles.h"

#include "tools/praxo-host/HostOptions.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

class ServedFiles : public ::testing::Test {
protected:
    // Base must stay declared before Root, which is initialised from it.
    fs::path Base = fs::temp_directory_path() /
                    ("served-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::path Root = Base / "root";

    ServedFiles()
    {
        fs::create_directories(Root / "sub");
        // The temporary stream closes at the end of its statement, so the file is complete before
        // a test looks for it.
        std::ofstream(Root / "a.itl") << "x";
        std::ofstream(Root / "sub" / "b.txt") << "y";
        std::ofstream(Base / "secret.txt") << "z";
    }
    ~ServedFiles() override { fs::remove_all(Base); }
};

TEST_F(ServedFiles, OnlyRegularFilesInsideTheDirectory)
{
    const TServedFiles Files(Root);
    // What counts is where a name leads: sub/../a.itl climbs but ends inside Root and is served,
    // while sub/../../secret.txt ends in Base and is refused.
    const struct {
        const char* Name;
        bool Served;
    } Cases[] = {
        {"a.itl", true},
        {"sub/b.txt", true},
        {"sub\\b.txt", true},
        {"sub/../a.itl", true},
        {"../secret.txt", false},
        {"..\\secret.txt", false},
        {"sub/../../secret.txt", false},
        {"missing.txt", false},
        {"sub", false},
        {"", false},
        {"C:\\a.itl", false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Files.Resolve(C.Name).has_value(), C.Served) << C.Name;
    EXPECT_FALSE(Files.Resolve((Base / "secret.txt").string()).has_value()) << "absolute path";
}

TEST_F(ServedFiles, LinkLeadingOutsideIsRefused)
{
    std::error_code Error;
    // The error_code overload reports failure instead of throwing, so a system that does not
    // permit links skips the test.
    fs::create_symlink(Base / "secret.txt", Root / "link.txt", Error);
    if (Error)
        GTEST_SKIP() << "no symbolic links here";
    // The link itself lies inside Root and only its target is outside, so checking the name alone
    // would not be enough.
    EXPECT_FALSE(TServedFiles(Root).Resolve("link.txt").has_value());
}

TEST(ServedFileNames, MapKeepsTheNameWithoutDirectory)
{
    EXPECT_EQ(TServedFiles::MapFileName("C:\\Apps\\Mondel.exe"), "Mondel.exe");
    EXPECT_EQ(TServedFiles::MapFileName("/opt/mondel/mondel"), "mondel");
    EXPECT_EQ(TServedFiles::MapFileName("plain"), "plain");
}

TEST(HostOptions, ParsesAndRejects)
{
    std::string Error;
    const auto Options = ParseHostOptions({"--handle", "h1", "--dir", "/srv", "--text", "q=a=b",
                                           "--value", "KorvanHomeDir=/home/", "--die-on", "4105"},
                                          Error);
    ASSERT_TRUE(Options) << Error;
    EXPECT_EQ(Options->HandleText, "h1");
    // The text is split at the first equals sign, so the value may contain more of them.
    EXPECT_EQ(Options->Texts.at("q"), "a=b");
    EXPECT_EQ(Options->Values.at("KorvanHomeDir"), "/home/");
    EXPECT_EQ(Options->DieOn, 4105);

    // In order: no handle, a text without an equals sign, a code that is not a number, an option
    // without its value, and an unknown option.
    for (const std::vector<std::string>& Bad :
         {std::vector<std::string>{"--dir", "/srv"},
          {"--handle", "h", "--dir", "/srv", "--text", "noequals"},
          {"--handle", "h", "--dir", "/srv", "--die-on", "x"},
          {"--handle", "h", "--dir"},
          {"--handle", "h", "--dir", "/srv", "--bogus", "1"}}) {
        // Without this, the message from the previous list would satisfy the check below.
        Error.clear();
        EXPECT_FALSE(ParseHostOptions(Bad, Error));
        EXPECT_NE(Error, "");
    }
}
