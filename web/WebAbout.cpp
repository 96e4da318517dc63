/*
 * Gathers the About box's texts and links once, in the constructor, and paints the box from them
 * whenever asked. Rectangles written here are relative to a panel or to the box's client area:
 * Offset takes the first kind to the second, and InAbout takes the second into the picture, so
 * each must pass through InAbout exactly once. Label does that step itself, while links are stored
 * already converted, ready for painting and for the page's script.
 */
#include "web/WebAbout.h"

#include "app/AboutTexts.h"
#include "common/StrUtils.h"
#include "components/UrlLabCore.h"
#include "localization/Lexicor2000.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/TextWrap.h"
#include "web/WebLayout.h"
#include "web/WebPaint.h"

namespace {

using namespace weblayout;

// A label of the box: Text in Bounds (client coordinates), aligned, wrapped when asked.
enum class TAlign { Left, Centre, Right };
void Label(TCanvas& C, const TRect& Bounds, const std::string& Text, TAlign Align, bool Wrap)
{
    const TRect R = InAbout(Bounds);
    const std::vector<std::string> Lines = WrapText(C, Text, R.Width(), Wrap);
    C.Brush.Style = bsClear;
    int Y = R.Top;
    for (const std::string& Line : Lines) {
        const int W = C.TextWidth(Line);
        // A line wider than R gives a negative half when centred, so it starts left of R.
        const int X = Align == TAlign::Left     ? R.Left
                      : Align == TAlign::Centre ? R.Left + (R.Width() - W) / 2
                                                : R.Right - W;
        C.TextRect(R, X, Y, Line);
        Y += C.TextHeight(Line);
    }
}

// From a panel's coordinates to the client area's. The first link without a home page, {152, 16,
// 521, 32} in AboutPanel2, becomes {160, 240, 529, 256}, and InAbout then makes it {185, 369, 554,
// 385}.
TRect Offset(const TRect& R, const TRect& Panel)
{
    return {R.Left + Panel.Left, R.Top + Panel.Top, R.Right + Panel.Left, R.Bottom + Panel.Top};
}

// A link of the box, set up as the desktop box sets up its links: a fixed size, the caption
// in the About box's link fonts.
class TAboutLink : public TUrlLabCore {
public:
    TAboutLink(const TRect& Bounds, std::string_view Caption)
    {
        SetClientSize(Bounds.Width(), Bounds.Height());
        FAutoSize = false;
        FCaption = Caption;
        FFont = AboutLinkFont();
        FFontActive = AboutLinkActiveFont();
    }
};

// A translated design caption: the text after the "LX_" prefix is the key.
std::string Translated(TLexicor2000& Translator, std::string_view Caption)
{
    // The prefix is cut by length alone, without a check that Caption begins with it; a Caption
    // shorter than the prefix would throw.
    return Translator.Translate(Caption.substr(Translator.KeyPrefix().size()));
}

} // namespace

TWebAbout::TWebAbout(TLexicor2000& Translator)
    : FCaption(Translated(Translator, "LX_About")), FOK(Translated(Translator, "LX_OK"))
{
    const TAboutTexts Texts = AboutTextsFor(AsciiLowerCase(Translator.Translate("$dlglanguage$")));
    FWebSite = Texts.WebSite;
    FDescription = Texts.Description;
    const std::string HomePage = Translated(Translator, "LX_HomePage");
    // Getting the key itself back counts as having no translation, just as an empty text does.
    const bool ShowHomePage = HomePage != "HomePage" && !HomePage.empty();
    // Centres the rows of 16 in the panel's height of 65: three rows take 48 and leave 8 above,
    // two take 32 and leave 16.
    const int Top = ShowHomePage ? 8 : 16;
    const auto Link = [&](int Row, std::string Caption, std::string URL) {
        FLinks.push_back(
            {InAbout(Offset({152, Top + 16 * Row, 521, Top + 16 * Row + 16}, AboutPanel2)),
             std::move(Caption), std::move(URL)});
    };
    Link(0, SuiteCaption, SuiteURL);
    Link(1, SimulationsCaption, SimulationsURL);
    if (ShowHomePage)
        Link(2, HomePage, Translator.Translate("HomePageURL"));
}

void TWebAbout::Paint(TCanvas& C) const
{
    const TRect Box = AboutBox;
    C.Pen.Color = clBlack;
    C.Brush.Color = clBtnFace;
    C.Brush.Style = bsSolid;
    C.Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
    C.Brush.Color = clActiveCaption;
    // The strip keeps inside the one-pixel frame and ends at row 129, where the client area
    // begins.
    C.FillRect({Box.Left + 1, Box.Top + 1, Box.Right - 1, Box.Top + 1 + AboutCaptionHeight});
    C.Font = FontOf("Arial", 13, clBlack, fsBold);
    C.Brush.Style = bsClear;
    C.TextOut(Box.Left + 8, Box.Top + 1 + (AboutCaptionHeight - C.TextHeight(FCaption)) / 2,
              FCaption);

    for (const TRect& Panel : {AboutPanel1, AboutPanel2}) {
        const TRect R = InAbout(Panel);
        PaintBevel(C, R, false);
        PaintBevel(C, {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1}, true);
    }
    C.Font = FontOf("Arial", 30, clMaroon, fsBold | fsItalic);
    Label(C, Offset({8, 12, 521, 46}, AboutPanel1), ProgramName, TAlign::Centre, false);
    C.Font = FontOf("Arial", 13, clBlack);
    Label(C, Offset({8, 50, 521, 66}, AboutPanel1), ProgramVersion, TAlign::Centre, false);
    Label(C, Offset({8, 100, 521, 116}, AboutPanel1), CopyrightText, TAlign::Centre, false);
    Label(C, Offset({8, 8, 143, 57}, AboutPanel2), FWebSite, TAlign::Right, true);
    C.Font = FontOf("Arial", 13, clMaroon);
    // This label lies between the panels (rows 137 to 224), so its rectangle is in client
    // coordinates already and needs no Offset.
    Label(C, {8, 152, 537, 217}, FDescription, TAlign::Centre, true);

    TBitmap Picture;
    for (const TWebLink& Link : FLinks) {
        TAboutLink(Link.Bounds, Link.Caption).RenderInto(Picture);
        C.Draw(Link.Bounds.Left, Link.Bounds.Top, Picture);
    }
    PaintBitButton(C, InAbout(AboutOK), TWebGlyph::OK, FOK);
}
