// Lookups: letter case, first match, placeholders, the OnTranslate hook and missing keys.

#include "localization/Lexicor2000.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

class Translate : public testing::Test {
protected:
    void Load(const std::string& File)
    {
        std::istringstream In(File);
        L.LoadFromStream(In);
    }
    TLexicor2000 L{""};
};

TEST_F(Translate, LookupTable)
{
    Load("[Exit]=Close|$$[Exit]=Second|$$[Greeting]=Hello <%1%>, <%2%>!|$$"
         "[Chain]=<%1%>/<%2%>|$$[Ten]=<%1%><%10%>|$$[Main\r\nMenu]=File|$$[Pad ]=p|$$");
    struct TCase {
        const char* Key;
        V Params;
        const char* Result;
    };
    const TCase Cases[] = {
        {"Exit", {}, "Close"},
        {"EXIT", {}, "Close"},
        {"exit", {}, "Close"},
        {"Greeting", {"A", "B"}, "Hello A, B!"},
        {"Greeting", {}, "Hello <%1%>, <%2%>!"},
        {"Greeting", {"A"}, "Hello A, <%2%>!"},
        // Placeholders are replaced one after another, so a parameter may feed a later one.
        {"Chain", {"<%2%>", "x"}, "x/x"},
        {"Chain", {"x", "<%1%>"}, "x/<%1%>"},
        {"Ten", {"a"}, "a<%10%>"},
        {"Main Menu", {}, "File"},
        {"Main  Menu", {}, "Main  Menu"}, // the lookup key is not normalised
        {"Pad", {}, "Pad"},
        {"Pad ", {}, "p"},
        {"Missing <%1%>", {"X"}, "Missing X"},
        {"HomePageURL", {}, "HomePageURL"},
        {"", {}, ""},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(L.Translate(C.Key, C.Params), C.Result) << C.Key;
}

TEST_F(Translate, EmptyTableGivesTheKeyAsPassed)
{
    EXPECT_EQ(L.Translate("HomePageURL"), "HomePageURL");
    EXPECT_EQ(L.Translate("MMPointsonly"), "MMPointsonly");
}

TEST_F(Translate, OnTranslateSeesTheKeyAsPassedAndMayChangeFoundTextsOnly)
{
    Load("[Exit]=Close|$$");
    V Seen;
    L.OnTranslate = [&](TObject* Sender, const std::string& Key, std::string& Text) {
        EXPECT_EQ(Sender, &L);
        Seen.push_back(Key + "=" + Text);
        Text += "!";
    };
    EXPECT_EQ(L.Translate("EXIT"), "Close!");
    EXPECT_EQ(L.Translate("Next"), "Next");
    EXPECT_EQ(Seen, (V{"EXIT=Close"}));
}

TEST_F(Translate, MissingKeysRecordedOnceInFirstCaseOnlyWhenAsked)
{
    Load("[Exit]=Close|$$");
    L.Translate("Foo");
    EXPECT_TRUE(L.MissingEntries().empty());

    L.SetAutoCreateItlFile(true);
    for (const char* Key : {"Foo", "Exit", "Foo", "FOO", "Bar <%1%>", "foo"})
        L.Translate(Key, {"p"});
    EXPECT_EQ(L.MissingEntries(), (V{"[Foo]=Foo|$$", "[Bar <%1%>]=Bar <%1%>|$$"}));
    L.SetAutoCreateItlFile(false); // no skeleton file from this test
}

} // namespace
