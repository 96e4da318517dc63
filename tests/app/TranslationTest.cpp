/*
 * Checks the texts on both forms with and without a translation file beside the executable, and
 * the line-by-line translation of a memo. The form tests write the file first, then create the
 * forms, and look at the About box only after the main form has been shown, because that is when
 * it is filled. MondelFixture closes the modal box by a queued call, so its contents are read
 * while it is hidden again.
 */
#include "MondelFixture.h"
#include "components/ZYL_urllab.h"
#include "localization/FormTranslate.h"
#include "localization/Lexicor2000.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Label.h"
#include "platform/forms/Memo.h"
#include "platform/forms/SpeedButton.h"

#include <QTimer>

#include <sstream>

namespace {

// Each entry is a key in brackets, an equals sign and the text, ended by "|$$"; the first line
// shows that loose text before the entries does no harm. Next has no entry on purpose. The About
// box's long description has none either, yet the German test expects it in German, so it cannot
// come from an entry of its own.
const char* const GermanItl = "Notes may stand here.\r\n"
                              "[Principal Components]=Hauptkomponenten|$$\r\n"
                              "[Exit]=Beenden|$$\r\n"
                              "[About]=Info|$$\r\n"
                              "[HomePage]=Homepage|$$\r\n"
                              "[HomePageURL]=http://www.example.org/mondel/de/|$$\r\n"
                              "[$dlglanguage$]=LgGerMan|$$\r\n"
                              "[MMPointsonly]=Eine Wolke aus 200 Punkten.|$$\r\n";

TEST_F(MondelFixture, WithoutTranslationFileTheKeysAreShown)
{
    CreateForms();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Principal Components"));
    const std::pair<TSpeedButton*, const char*> Buttons[] = {{Form->BButExit, "Exit"},
                                                             {Form->BButNext, "Next"},
                                                             {Form->BButReset, "Reset"},
                                                             {Form->BButAbout, "About"},
                                                             {Form->BButCompare, "Compare"}};
    for (const auto& [Button, Caption] : Buttons)
        EXPECT_EQ(Button->Caption(), QString::fromLatin1(Caption));
    EXPECT_EQ(Form->NIOZoom->LeftText(), "Zoom");
    EXPECT_EQ(Form->NIOZoom->Text(), "0.80");
    // -1 is the fixture's starting value, so Halt was never called.
    EXPECT_EQ(HaltCode, -1) << "the only copy runs on";

    ShowMainForm();
    EXPECT_EQ(About->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(About->LblName->Caption(), QStringLiteral("PCA - Mondel"));
    EXPECT_EQ(About->LblVersion->Caption(), QStringLiteral("Version 1.2"));
    EXPECT_EQ(About->BButOK->Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(About->LblDescription->Caption().startsWith(QStringLiteral(
        "This program shows the relationship between Cartesian coordinates and principal "
        "components.")));
    EXPECT_TRUE(About->LblDescription->Caption().contains(QStringLiteral("ZYL Component Suite")));
    EXPECT_EQ(About->LblWebSite->Caption(),
              QStringLiteral("More information can be found at the following Web sites:"));
    // The box is already closed, so isVisible() would be false in either case; isVisibleTo() tells
    // whether the link would show if the box did.
    EXPECT_FALSE(About->UrlLabHomepage->isVisibleTo(About.get()));
    // Without a home page the two remaining links stand at 16 and 32; with one, each moves up by 8
    // to make room, as the German test checks.
    EXPECT_EQ(About->UrlLabZYLSuite->y(), 16);
    EXPECT_EQ(About->UrlLabSimulations->y(), 32);
    EXPECT_FALSE(About->isVisible());
    Form->hide();
}

TEST_F(MondelFixture, GermanTranslationFileGivesGermanTextsAndTheHomePageLink)
{
    // Must come before CreateForms, since the captions are translated while the forms are created.
    WriteItl(GermanItl);
    CreateForms();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Hauptkomponenten"));
    EXPECT_EQ(Form->BButExit->Caption(), QStringLiteral("Beenden"));
    EXPECT_EQ(Form->BButNext->Caption(), QStringLiteral("Next")) << "no entry: the bare key";

    ShowMainForm();
    EXPECT_EQ(About->windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(About->LblDescription->Caption().startsWith(
        QStringLiteral("Dieses Programm zeigt den Zusammenhang zwischen dem kartesischen "
                       "Koordinatensystem und dem Hauptkomponentensystem.")));
    EXPECT_EQ(About->LblWebSite->Caption(),
              QStringLiteral("Mehr Informationen finden Sie auf folgenden Webseiten:"));
    EXPECT_TRUE(About->UrlLabHomepage->isVisibleTo(About.get()));
    EXPECT_EQ(About->UrlLabHomepage->Caption(), "Homepage");
    EXPECT_EQ(About->UrlLabHomepage->URL(), "http://www.example.org/mondel/de/");
    EXPECT_EQ(About->UrlLabZYLSuite->y(), 8);
    EXPECT_EQ(About->UrlLabSimulations->y(), 24);

    // Activation shows stage 0, whose explanation key is MMPointsonly.
    Form->FormActivate(Form.get());
    EXPECT_EQ(Form->MMExplain->Text(), QStringLiteral("Eine Wolke aus 200 Punkten."));
    Form->hide();
}

TEST_F(MondelFixture, AboutButtonShowsTheBoxAgainUnchanged)
{
    CreateForms();
    ShowMainForm();
    const QString Description = About->LblDescription->Caption();
    bool WasShown = false;
    // Runs inside the modal loop that the About handler starts below. The handler returns only
    // after the box has closed, so WasShown is still in scope when the lambda writes to it.
    QTimer::singleShot(0, About.get(), [&] {
        WasShown = About->isVisible();
        About->BButOK->click();
    });
    Form->BButAboutClick(Form->BButAbout);
    EXPECT_TRUE(WasShown);
    EXPECT_FALSE(About->isVisible());
    // The first showing already filled the label; the second must not add to the text or translate
    // it again.
    EXPECT_EQ(About->LblDescription->Caption(), Description);
    EXPECT_EQ(About->windowTitle(), QStringLiteral("About"));
    Form->hide();
}

// A memo's text is walked line by line only: its marked lines are translated, the others kept.
TEST(MemoTranslation, MarkedLinesAreTranslatedOneByOne)
{
    TLexicor2000 Translator("");
    // No line break separates the two entries, so "|$$" alone has to end the first.
    std::istringstream In("[Exit]=Close|$$[Next]=Weiter|$$");
    Translator.LoadFromStream(In);
    TForm Form(nullptr);
    auto* Memo = new TMemo(&Form, &Form);
    // "LX_" marks a line as a key: LX_Exit is looked up as Exit and becomes Close, while the
    // unmarked "two" must keep both its text and its place.
    Memo->SetLines({QStringLiteral("LX_Exit"), QStringLiteral("two"), QStringLiteral("LX_Next")});
    TranslateComponent(Translator, &Form);
    EXPECT_EQ(Memo->Lines(), (QStringList{QStringLiteral("Close"), QStringLiteral("two"),
                                          QStringLiteral("Weiter")}));
}

} // namespace
