// The page's About box draws its links with the desktop box's own label: each link stands where
// the desktop box puts it and, drawn with the same text engine, has the desktop label's pixels,
// glyphs included.

#include "app/AboutBox.h"
#include "components/ZYL_urllab.h"
#include "localization/Lexicor2000.h"
#include "platform/forms/Panel.h"
#include "web/WebAbout.h"
#include "web/WebLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The pixels of Image inside R, row by row.
std::vector<std::uint32_t> PixelsIn(const TImage& Image, const TRect& R)
{
    std::vector<std::uint32_t> Out;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        Out.insert(Out.end(), Image.Row(Y) + R.Left, Image.Row(Y) + R.Right);
    return Out;
}

struct TAboutCase {
    const char* Itl;      // the translation both boxes show
    const char* HomePage; // the caption the translation gives the desktop's home-page link
};

} // namespace

TEST(WebAboutLinks, EachLinkIsTheDesktopBoxsLabelInItsPlace)
{
    const TAboutCase Cases[] = {
        {"", "HomePage"},                              // untranslated: two links, moved down
        {"[HomePage]=Home page|$$\r\n", "Home page"}, // named: three links
    };
    for (const TAboutCase& Case : Cases) {
        SCOPED_TRACE(Case.HomePage);
        TLexicor2000 Translator("Mondel");
        std::istringstream Itl(Case.Itl);
        if (*Case.Itl)
            Translator.LoadFromStream(Itl);
        const TWebAbout Web(Translator);
        TBitmap Page(weblayout::Width, weblayout::Height);
        Web.Paint(Page.Canvas());

        TFrmAbout Desktop(nullptr);
        Desktop.UrlLabHomepage->SetCaption(Case.HomePage);
        Desktop.FormShow(nullptr);
        std::vector<TUrlLab*> Shown;
        for (TUrlLab* Lab :
             {Desktop.UrlLabZYLSuite, Desktop.UrlLabSimulations, Desktop.UrlLabHomepage})
            if (!Lab->isHidden())
                Shown.push_back(Lab);

        ASSERT_EQ(Web.Links().size(), Shown.size());
        for (std::size_t I = 0; I < Shown.size(); ++I) {
            const TUrlLab& Lab = *Shown[I];
            const TWebLink& Link = Web.Links()[I];
            SCOPED_TRACE(Lab.Caption());
            EXPECT_EQ(Link.Caption, Lab.Caption());
            const QPoint At = Lab.pos() + Desktop.Panel2->pos();
            EXPECT_EQ(Link.Bounds, weblayout::InAbout({At.x(), At.y(), At.x() + Lab.width(),
                                                       At.y() + Lab.height()}));
            const TBitmap& Drawn = Shown[I]->Render();
            EXPECT_TRUE(PixelsIn(Page.Image(), Link.Bounds) ==
                        PixelsIn(Drawn.Image(), {0, 0, Lab.width(), Lab.height()}));
        }
    }
}
