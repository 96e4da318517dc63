// What a teacher hands out: one cloud for the whole class (a fixed seed) and the stage pictures
// with their explanations, rendered without a window.
#include "MondelFixture.h"
#include "app/RuntimeRandom.h"
#include "app/StagePictures.h"
#include "numerics/ZYL_matrix.h"
#include "platform/forms/Memo.h"

#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Base names of the files, in the order of the stages; each has a .png and a .txt.
const char* const StageNames[] = {"stage0", "stage1", "stage2",     "stage3",
                                  "stage4", "stage5", "stage5-axes"};

class Worksheet : public MondelFixture {
protected:
    // The random generator outlives the fixture, so a seed fixed by one test would otherwise carry
    // over into the next.
    void TearDown() override { RuntimeRandom().FixSeed(std::nullopt); }
    // Each render on a fresh form, as the program makes one for it.
    fs::path Render(const std::string& Name)
    {
        // The old forms are let go before CreateForms makes new ones, so nothing from an earlier
        // render is left in the pictures. Form then refers to the new form, and values needed from
        // the old one must be copied beforehand.
        About.reset();
        Form.reset();
        CreateForms();
        const fs::path Out = fs::path(Dir.path().toStdString()) / Name;
        EXPECT_EQ(RenderStages(*Form, Out), "");
        return Out;
    }
    // An image that is missing or cannot be read comes back null.
    static QImage Picture(const fs::path& Path)
    {
        return QImage(QString::fromStdString(Path.string()));
    }
    static std::string Read(const fs::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        std::ostringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    // Copies all 600 values, 200 points of three coordinates. Elem takes the column first, and
    // both indexes start at 1.
    std::vector<double> Cloud() const
    {
        std::vector<double> Values;
        for (int Row = 1; Row <= 200; ++Row)
            for (int Col = 1; Col <= 3; ++Col)
                Values.push_back(Form->Data->Elem(Col, Row));
        return Values;
    }
};

TEST_F(Worksheet, RendersEveryStageWithItsExplanationWithoutShowingAWindow)
{
    const fs::path Out = Render("pictures");
    // This test writes no translation and expects the bare key names as texts. The last two
    // pictures share one text, so only the image tells them apart.
    const char* const Texts[] = {"MMPointsonly", "MMAxes",   "MM1stPC", "MM2ndPC",
                                 "MM3rdPC",      "MMToggle", "MMToggle"};
    std::vector<QImage> Pictures;
    for (int I = 0; I < 7; ++I) {
        SCOPED_TRACE(StageNames[I]);
        const QImage Stage = Picture(Out / (std::string(StageNames[I]) + ".png"));
        ASSERT_FALSE(Stage.isNull());
        EXPECT_EQ(Stage.size(), Form->size());
        // Compares with all earlier pictures, not just the previous one, so a stage that falls
        // back to an older view is caught too.
        for (const QImage& Earlier : Pictures)
            EXPECT_TRUE(Stage != Earlier) << "each stage shows something new";
        Pictures.push_back(Stage);
        EXPECT_EQ(Read(Out / (std::string(StageNames[I]) + ".txt")), std::string(Texts[I]) + "\n");
    }
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Worksheet, AFixedSeedGivesEveryActivationAndEveryRunTheSameCloud)
{
    CreateForms();
    // Unlike a seed set once, the fixed seed applies again at each activation, which is why the
    // second FormActivate gives the same cloud.
    RuntimeRandom().FixSeed(42);
    Form->FormActivate(Form.get());
    const std::vector<double> First = Cloud();
    Form->FormActivate(Form.get());
    EXPECT_EQ(Cloud(), First) << "closing the About box brings the same cloud back";

    // Both renders use seed 42, each on its own form; only the third uses 43. Comparing A with B
    // and with Other shows that the pictures depend on the seed and on nothing left over from a
    // previous render.
    const fs::path A = Render("a"), B = Render("b");
    RuntimeRandom().FixSeed(43);
    const fs::path Other = Render("other");
    for (const char* Name : StageNames) {
        SCOPED_TRACE(Name);
        const std::string Png = std::string(Name) + ".png";
        EXPECT_TRUE(Picture(A / Png) == Picture(B / Png));
        EXPECT_TRUE(Picture(A / Png) != Picture(Other / Png));
    }

    RuntimeRandom().FixSeed(std::nullopt);
    Form->FormActivate(Form.get());
    EXPECT_NE(Cloud(), First) << "without a seed the sequence goes on";
}

TEST_F(Worksheet, AnUnwritableDirectoryIsReported)
{
    CreateForms();
    const fs::path Blocker = fs::path(Dir.path().toStdString()) / "file";
    // The temporary stream closes at the end of the statement, so a regular file is in place
    // before the render. No directory can be created beneath a file, whatever the user's rights.
    std::ofstream(Blocker) << "x";
    EXPECT_NE(RenderStages(*Form, Blocker / "pictures").find("Cannot create the directory"),
              std::string::npos);
}

} // namespace
