// The spread each principal axis carries: told by the shipped explanations and the chart's
// legend, and absent, text and picture alike, from a translation that does not ask for it.
#include "MondelFixture.h"
#include "app/RuntimeRandom.h"
#include "chart3d/ZYL_Rot3D.h"
#include "platform/forms/Memo.h"
#include "platform/forms/SpeedButton.h"
#include "platform/gui/QtImage.h"

#include <QRegularExpression>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Reads the translation file as raw bytes, so its line ends and encoding reach WriteItl unchanged.
// An empty Language means the file directly in the translations directory; "de" means the one in
// its subdirectory. A file that cannot be opened gives an empty string, not an error.
std::string ShippedItl(const std::string& Language)
{
    std::ifstream In(std::string(MONDEL_TRANSLATIONS_DIR) + "/" +
                         (Language.empty() ? "" : Language + "/") + "Mondel.itl",
                     std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class Stages : public MondelFixture {
protected:
    // The seed has to be set before FormActivate, because activation draws the cloud; the fixed
    // value makes the shares the same in each run.
    void Start(const std::string& Itl)
    {
        WriteItl(Itl);
        CreateForms();
        RuntimeRandom().SetSeed(4711);
        Form->FormActivate(Form.get());
    }
    void Next() { Form->SBButNextClick(Form->BButNext); }
    void Compare() { Form->SBButCompareClick(Form->BButCompare); }
    // Renders anew and returns a deep copy, so that a picture taken earlier does not change when
    // the next RenderBitmap draws over the chart's bitmap.
    QImage Picture() const
    {
        Form->Rot3D1->RenderBitmap();
        return AsQImage(Form->Rot3D1->Bitmap().Image()).copy();
    }
    // Takes the OnDataRendered handler out for one rendering and puts it back, so the result lacks
    // whatever that handler draws. Comparing it with Picture() shows whether the handler added
    // anything.
    QImage PictureWithoutLegend() const
    {
        auto Hook = std::exchange(Form->Rot3D1->OnDataRendered, nullptr);
        QImage Image = Picture();
        Form->Rot3D1->OnDataRendered = std::move(Hook);
        return Image;
    }
};

// Code is the subdirectory of the translation, empty for the one at the top; Separator is the
// decimal sign its shares are written with.
struct TLanguage {
    const char* Code;
    char Separator;
};

class ShippedLanguage : public Stages, public testing::WithParamInterface<TLanguage> {};

TEST_P(ShippedLanguage, StagesWithPrincipalAxesTellTheirSharesOfTheSpread)
{
    const TLanguage& Language = GetParam();
    Start(ShippedItl(Language.Code));
    // The brackets make the separator a literal character, as a bare dot would match anything. In
    // "62.5 %" the first group takes 62 and the second the single decimal 5.
    const QRegularExpression Share(
        QStringLiteral("(\\d+)[%1](\\d) %").arg(QLatin1Char(Language.Separator)));
    // Indexed by stage: the first line appears at stage 2, and stage 5 keeps the three lines of
    // stage 4.
    const int LegendLines[] = {0, 0, 1, 2, 3, 3};
    const TColor AxisColors[] = {255, 32768, 16711680};
    for (int Stage = 0; Stage <= 5; ++Stage) {
        SCOPED_TRACE(Stage);
        if (Stage > 0)
            Next();
        // The seed gives three different shares, so the distinct ones are the three.
        double Sum = 0;
        QStringList Found;
        for (auto M = Share.globalMatch(Form->MMExplain->Text()); M.hasNext();) {
            const auto Match = M.next();
            if (Found.contains(Match.captured(0)))
                continue;
            Found << Match.captured(0);
            Sum += Match.captured(1).toDouble() + Match.captured(2).toDouble() / 10;
        }
        if (Stage >= 2) {
            // Shares rounded to a tenth may miss 100 by a tenth: 50.04, 30.04 and 19.92 become
            // 50.0, 30.0 and 19.9, which add up to 99.9. The 1e-9 allows for floating-point error.
            EXPECT_NEAR(Sum, 100.0, 0.1 + 1e-9) << Form->MMExplain->Text().toStdString();
            EXPECT_EQ(Found.size(), 3);
        } else {
            EXPECT_TRUE(Found.isEmpty());
        }
        const auto& Lines = Form->VarianceLegend().Lines();
        // Has to stop the test on a mismatch, since the loop below uses the line's index to read
        // AxisColors, which has three entries.
        ASSERT_EQ(Lines.size(), std::size_t(LegendLines[Stage]));
        for (std::size_t Axis = 0; Axis < Lines.size(); ++Axis) {
            EXPECT_EQ(Lines[Axis].Text.front(), char('1' + Axis));
            // The legend must end in a share written exactly as in the explanation, separator and
            // percent sign included.
            EXPECT_TRUE(std::any_of(Found.begin(), Found.end(), [&](const QString& S) {
                return QString::fromStdString(Lines[Axis].Text).endsWith(S);
            })) << Lines[Axis].Text;
            EXPECT_EQ(Lines[Axis].Color, AxisColors[Axis]);
        }
        // Works both ways: without legend lines the handler must leave the picture untouched, and
        // with them it must change at least one pixel.
        EXPECT_EQ(Picture() == PictureWithoutLegend(), LegendLines[Stage] == 0);
    }
    Compare();
    EXPECT_TRUE(Form->VarianceLegend().Lines().empty()) << "the Cartesian axes carry no shares";
    Form->hide();
}

INSTANTIATE_TEST_SUITE_P(Translations, ShippedLanguage,
                         testing::Values(TLanguage{"", '.'}, TLanguage{"de", ','},
                                         TLanguage{"fr", ','}, TLanguage{"es", ','}),
                         [](const auto& Info) {
                             // A test name may not be empty, so the translation with the empty
                             // code is called "en".
                             return std::string(*Info.param.Code ? Info.param.Code : "en");
                         });

// A viewer's own translation (no placeholders, no legend entry) gets exactly its texts and a
// chart with nothing added, in every stage and both sides of Compare.
TEST_F(Stages, TranslationWithoutPlaceholdersKeepsItsTextsAndPicture)
{
    // Indexed by stage, 0 to 5.
    const char* const Keys[] = {"MMPointsonly", "MMAxes",  "MM1stPC",
                                "MM2ndPC",      "MM3rdPC", "MMToggle"};
    std::string Itl;
    // The plain "50 %." must come through as it stands, and the closing "|$$" must not show up in
    // the memo.
    for (const char* Key : Keys)
        Itl += std::string("[") + Key + "]=Text of " + Key + ": 50 %.|$$\r\n";
    Start(Itl);
    for (int Stage = 0; Stage <= 6; ++Stage) {
        SCOPED_TRACE(Stage);
        if (Stage == 6)
            Compare();
        else if (Stage > 0)
            Next();
        // Stage 6 is the press of Compare, which keeps the text of stage 5; hence the limit on the
        // index.
        EXPECT_EQ(Form->MMExplain->Text().toStdString(),
                  std::string("Text of ") + Keys[std::min(Stage, 5)] + ": 50 %.");
        EXPECT_TRUE(Form->VarianceLegend().Lines().empty());
        EXPECT_EQ(Picture(), PictureWithoutLegend());
    }
    Form->hide();
}

} // namespace
