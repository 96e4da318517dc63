// A web link that no program can open says so; links that open, and programs the label starts
// itself, behave as before.

#include "app/LinkFailures.h"

#include "common/Exceptions.h"
#include "components/ZYL_urllab.h"

#include <gtest/gtest.h>

namespace {

// Replaces the label's shell call with one that records verb and file and returns a fixed result,
// so no program is started. The lambda holds this, so an object must stay where it was built. Form
// is declared before Link because Link's initialiser takes its address.
struct TLinkOnForm {
    explicit TLinkOnForm(int ShellResult)
    {
        Link->ShellCall = [this, ShellResult](const std::string& Verb, const std::string& File,
                                              const std::string&) {
            Calls.push_back(Verb + " " + File);
            return ShellResult;
        };
        ReportLinkFailures(Form);
    }
    TComponent Form;
    TUrlLab* Link = new TUrlLab(&Form);
    std::vector<std::string> Calls;
};

TEST(LinkFailures, AWebAddressNoProgramOpensIsReported)
{
    // 31 counts as a failed start, 42 in the next test as a successful one.
    TLinkOnForm F(31);
    F.Link->SetURL("http://www.example.org/mondel");
    try {
        F.Link->Click();
        FAIL() << "no message";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "No program could open http://www.example.org/mondel. Install "
                               "xdg-utils and a web browser");
    }
    // The verb is empty, hence the leading space; a single entry means no second attempt.
    EXPECT_EQ(F.Calls, std::vector<std::string>{" http://www.example.org/mondel"});
}

TEST(LinkFailures, OpenedLinksAndStartedProgramsAreLeftAsTheyWere)
{
    TLinkOnForm Opened(42);
    Opened.Link->SetURL("http://www.example.org/mondel");
    int Clicks = 0;
    Opened.Link->OnClick = [&Clicks](TObject*) { ++Clicks; };
    Opened.Link->Click();
    EXPECT_EQ(Clicks, 1);

    // For a program path the label's own exception type must come through, not the web link
    // message.
    TLinkOnForm Program(2);
    Program.Link->SetURL("/opt/tools/Viewer.exe");
    EXPECT_THROW(Program.Link->Click(), EZYLURLLabError);
}

} // namespace
