// The skeleton translation file written into a current directory that cannot take it: a
// read-only file system and a full disk, both real tmpfs mounts (root writes through mode bits,
// so nothing else makes these faults for it).

#include "localization/Lexicor2000.h"
#include "tests/faults/ScratchMount.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string FilledIn = "[Exit]=Beenden|$$\r\n[About]=Info|$$\r\n";

std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// A translator whose skeleton would need EntryBytes bytes or so, with one missing key.
std::unique_ptr<TLexicor2000> MakeTranslator(std::size_t EntryBytes)
{
    auto L = std::make_unique<TLexicor2000>("");
    L->SetExeName("/opt/mondel/Mondel.exe");
    std::string Table = FilledIn;
    for (std::size_t I = 0; Table.size() < EntryBytes; ++I)
        Table += "[Key" + std::to_string(I) + "]=" + std::string(200, 'x') + "|$$\r\n";
    std::istringstream In(Table);
    L->LoadFromStream(In);
    L->SetAutoCreateItlFile(true);
    L->Translate("NotThere");
    return L;
}

class ItlWriteFault : public testing::Test {
protected:
    void TearDown() override
    {
        if (!FOldDir.empty())
            fs::current_path(FOldDir);
    }

    // Puts a translated file into the mounted scratch file system and makes it the current
    // directory; false when there is no mount.
    bool Enter(TScratchMount& Mount)
    {
        if (!Mount.Available())
            return false;
        std::ofstream(Mount.Path() / "Mondel.itl", std::ios::binary) << FilledIn;
        FOldDir = fs::current_path();
        fs::current_path(Mount.Path());
        return true;
    }

    // Both ways of writing fail with the reason, and the translated file, the table and the
    // recorded keys survive.
    void ExpectRefused(TScratchMount& Mount, std::size_t EntryBytes, const std::string& Reason)
    {
        auto L = MakeTranslator(EntryBytes);
        const std::size_t Entries = L->Keys().size();
        try {
            L->WriteItlFile();
            ADD_FAILURE() << "no error";
        } catch (const EItlWriteError& E) {
            EXPECT_EQ(std::string(E.Message()),
                      "Cannot write the translation file \"Mondel.itl\": " + Reason);
        }
        EXPECT_EQ(ReadFile(Mount.Path() / "Mondel.itl"), FilledIn);
        EXPECT_FALSE(fs::exists(Mount.Path() / "Mondel.itl.tmp"));
        EXPECT_EQ(L->Translate("Exit"), "Beenden");
        EXPECT_EQ(L->Keys().size(), Entries);
        EXPECT_EQ(L->MissingEntries(), std::vector<std::string>{"[NotThere]=NotThere|$$"});

        std::vector<std::string> Reports;
        L->OnItlWriteError = [&](TObject*, const std::string& Message) {
            Reports.push_back(Message);
        };
        L.reset();
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_NE(Reports[0].find(Reason), std::string::npos) << Reports[0];
        EXPECT_EQ(ReadFile(Mount.Path() / "Mondel.itl"), FilledIn);
    }

    fs::path FOldDir;
};

TEST_F(ItlWriteFault, ReadOnlyCurrentDirectoryKeepsTheTranslatedFile)
{
    TScratchMount Mount("size=1m");
    if (!Enter(Mount) || !Mount.RemountReadOnly())
        GTEST_SKIP() << Mount.Reason();
    ExpectRefused(Mount, 0, "Read-only file system");
}

TEST_F(ItlWriteFault, FullDiskLeavesNoPartFileAndTheSpaceComesBack)
{
    TScratchMount Mount("size=64k");
    if (!Enter(Mount))
        GTEST_SKIP() << Mount.Reason();
    ExpectRefused(Mount, 100 * 1024, "No space left on device");
    // Nothing of the failed attempt holds the space: a skeleton that fits is written.
    auto Small = MakeTranslator(0);
    Small->WriteItlFile();
    EXPECT_EQ(ReadFile(Mount.Path() / "Mondel.itl").rfind("[NotThere]=NotThere|$$\r\n", 0), 0u);
    Small->SetAutoCreateItlFile(false);
}

} // namespace
