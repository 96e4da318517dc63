/*
 * Tests the clickable link label without starting anything: the fixture replaces the label's shell
 * call by a recorder that returns a number chosen by the test. A click is then judged by the
 * recorded requests, the click counter and the text of the exception. Hover tests send enter and
 * leave events straight to the label and look at its font. Drawing tests render the label to a
 * bitmap and examine pixels by colour, and the last test compares the widget with a bare core
 * object given the same look.
 */
#include "common/Exceptions.h"
#include "components/ZYL_urllab.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace PixelTest;

namespace {

struct TShellRequest {
    std::string Verb, File, Params;
    friend bool operator==(const TShellRequest&, const TShellRequest&) = default;
};

// Lets a failed comparison print requests readably; it stands in the namespace of the type so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& Out, const TShellRequest& R)
{
    return Out << "(" << R.Verb << ", " << R.File << ", " << R.Params << ")";
}

// A label named "UrlLab1" whose shell calls are recorded and answered with Result.
struct UrlLabFixture : testing::Test {
    TUrlLab Lab;
    std::vector<TShellRequest> Requests;
    // What the recorded shell call returns. For programs 0 to 32 are errors, so 42 means success.
    int Result = 42;
    int Clicks = 0;

    UrlLabFixture()
    {
        Lab.SetName("UrlLab1");
        // The lambda reads Result when it is called, so a test can change the answer after
        // construction. It captures this, which is valid because the label is a member of the same
        // fixture.
        Lab.ShellCall = [this](const std::string& Verb, const std::string& File,
                               const std::string& Params) {
            Requests.push_back({Verb, File, Params});
            return Result;
        };
        Lab.OnClick = [this](TObject*) { ++Clicks; };
    }

    void Enter()
    {
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and the caller can check the label at once.
        QEnterEvent E(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&Lab, &E);
    }
    void Leave()
    {
        QEvent E(QEvent::Leave);
        QCoreApplication::sendEvent(&Lab, &E);
    }
    // Gives the message of the label's own exception, or an empty string when the click went
    // through. Other exception types pass on and fail the test.
    std::string ErrorOfClick()
    {
        try {
            Lab.Click();
        } catch (const EZYLURLLabError& E) {
            return E.Message();
        }
        return "";
    }
};

// Equal arguments give equal fonts, so tests can compare a label's whole font with a newly built
// one.
TFont CourierBold(TColor Color, TFontStyles Extra = 0)
{
    TFont F;
    F.Name = "Courier New";
    F.SetHeight(-13);
    F.Style = fsBold | Extra;
    F.Color = Color;
    return F;
}

} // namespace

TEST_F(UrlLabFixture, AddressesAndParametersAreStoredWithoutSurroundingBlanks)
{
    Lab.SetURL("  http://example.org/a b  ");
    EXPECT_EQ(Lab.URL(), "http://example.org/a b");
    // Only the space is trimmed. The tab stops the trimming at the front, so it stays in the
    // stored text.
    Lab.SetTaskParams(" \t-x  ");
    EXPECT_EQ(Lab.TaskParams(), "\t-x");
    Lab.setProperty("URL", QStringLiteral("   "));
    EXPECT_EQ(Lab.URL(), "");
    // The Qt property holds Unicode, the label's own string one byte per character: U+00E9 becomes
    // the byte E9 and is converted back on reading.
    Lab.setProperty("TaskParams", QStringLiteral(" caf\u00E9 "));
    EXPECT_EQ(Lab.TaskParams(), "caf\xE9");
    EXPECT_EQ(Lab.property("TaskParams").toString(), QStringLiteral("caf\u00E9"));
}

TEST_F(UrlLabFixture, StringPropertiesAreListedForTranslation)
{
    const QMetaObject* Meta = Lab.metaObject();
    std::vector<std::string> Own;
    // Starting at propertyOffset() skips the properties inherited from the base classes.
    for (int I = Meta->propertyOffset(); I < Meta->propertyCount(); ++I)
        Own.push_back(Meta->property(I).name());
    EXPECT_EQ(Own, (std::vector<std::string>{"URL", "TaskParams", "Caption"}));
    Lab.setProperty("Caption", QStringLiteral("LX_HomePage"));
    EXPECT_EQ(Lab.Caption(), "LX_HomePage");
}

TEST_F(UrlLabFixture, WebAddressesGoToTheDesktopWhateverTheCaseOfTheScheme)
{
    for (const char* URL : {" http://example.org ", "HTTP://EXAMPLE.ORG/X", "https://example.org",
                            "HtTpS://example.org/?q=1"}) {
        SCOPED_TRACE(URL);
        // The same label serves all four addresses, so the record and the counter start afresh for
        // each.
        Requests.clear();
        Clicks = 0;
        Result = 2; // the desktop's answer is not examined
        Lab.SetURL(URL);
        Lab.SetTaskParams("ignored");
        Lab.Click();
        // Verb and parameters are empty for a web address, although task parameters are set. The
        // file is compared with URL() because the first address is stored without its blanks.
        EXPECT_EQ(Requests, (std::vector<TShellRequest>{{"", Lab.URL(), ""}}));
        EXPECT_EQ(Clicks, 1);
        EXPECT_EQ(Lab.cursor().shape(), Qt::ArrowCursor); // the busy cursor is gone again
    }
}

TEST_F(UrlLabFixture, BusyCursorWhileTheShellWorksThenTheLabelsOwn)
{
    Lab.setCursor(Qt::PointingHandCursor);
    // Starts with a shape other than the expected one, so the check fails if the shell call never
    // happens.
    Qt::CursorShape During = Qt::ArrowCursor;
    Lab.ShellCall = [&](const std::string&, const std::string&, const std::string&) {
        During = Lab.cursor().shape();
        return 42;
    };
    Lab.SetURL("http://example.org");
    Lab.Click();
    EXPECT_EQ(During, Qt::BusyCursor);
    EXPECT_EQ(Lab.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(UrlLabFixture, ProgramsStartWithTheirParametersWhateverTheCaseOfTheExtension)
{
    Lab.SetURL("C:\\Tools\\SETUP.EXE");
    Lab.SetTaskParams(" /quiet ");
    Lab.Click();
    EXPECT_EQ(Requests, (std::vector<TShellRequest>{{"open", "C:\\Tools\\SETUP.EXE", "/quiet"}}));
    EXPECT_EQ(Clicks, 1);
    // Errors are 0 to 32 only; a negative answer counts as a start and the click is reported.
    Result = -1; // not an error code
    Lab.SetURL("/opt/tool/run.exe");
    Lab.Click();
    EXPECT_EQ(Clicks, 2);
}

TEST_F(UrlLabFixture, ProgramThatCannotStartRaisesItsErrorNumber)
{
    // Both ends of the error range and a value between them.
    for (int Code : {0, 2, 32}) {
        Result = Code;
        Lab.SetURL("viewer.exe");
        EXPECT_EQ(ErrorOfClick(), "Component \"UrlLab1\": Cannot start executable (errnum=" +
                                      std::to_string(Code) + ")");
    }
    // The exception leaves Click() before OnClick is called; the address stays as it was.
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Lab.URL(), "viewer.exe");
}

TEST_F(UrlLabFixture, NeitherAddressNorProgramIsInvalid)
{
    // Near misses: other schemes, ".exe" in the middle instead of at the end, "exe" without its
    // dot, and a host without a scheme.
    for (const char* URL : {"readme.txt", "ftp://example.org/file", "mailto:someone@example.org",
                            "tools.exe\\readme", "exe", "www.example.org"}) {
        SCOPED_TRACE(URL);
        Lab.SetURL(URL);
        EXPECT_EQ(ErrorOfClick(), "Component \"UrlLab1\": URL of URLLab is invalid");
    }
    // The address is rejected before the shell is asked.
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(Clicks, 0);
}

TEST_F(UrlLabFixture, EmptyAddressOnlyClicks)
{
    // Blanks are trimmed to nothing, and an empty address is neither an error nor a request.
    Lab.SetURL("   ");
    Lab.Click();
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UrlLabFixture, MouseClickOnTheLabelClicks)
{
    // No caption is set here, so the label is given a size that contains the point (5, 5).
    Lab.resize(50, 16);
    Lab.SetURL("http://example.org");
    QTest::mouseClick(&Lab, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clicks, 1);
    // The right button adds neither a click nor a request.
    QTest::mouseClick(&Lab, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Requests.size(), 1u);
}

TEST_F(UrlLabFixture, FontSwitchesWhileTheMouseIsOverAnEnabledLabel)
{
    Lab.SetFont(CourierBold(clBlue));
    Lab.SetFontActive(CourierBold(clRed, fsUnderline));
    Lab.Loaded();
    std::vector<TColor> SeenByEvents;
    // Each handler notes the font colour valid at the moment it runs, which shows whether the
    // switch comes before or after it.
    Lab.OnMouseEnter = [&](TObject*) { SeenByEvents.push_back(Lab.Font().Color); };
    Lab.OnMouseLeave = [&](TObject*) { SeenByEvents.push_back(Lab.Font().Color); };
    Enter();
    EXPECT_EQ(Lab.Font(), CourierBold(clRed, fsUnderline));
    Leave();
    EXPECT_EQ(Lab.Font(), CourierBold(clBlue));
    // The events come first, before the font changes.
    EXPECT_EQ(SeenByEvents, (std::vector<TColor>{clBlue, clRed}));

    // A disabled label still reports enter and leave, which makes four events in all, but keeps
    // its normal font.
    Lab.setEnabled(false);
    Enter();
    EXPECT_EQ(Lab.Font(), CourierBold(clBlue));
    Leave();
    EXPECT_EQ(SeenByEvents.size(), 4u);
}

TEST_F(UrlLabFixture, HidingEndsTheHoverLook)
{
    Lab.SetFont(CourierBold(clBlue));
    Lab.SetFontActive(CourierBold(clRed, fsUnderline));
    Lab.Loaded();
    int Leaves = 0;
    Lab.OnMouseLeave = [&](TObject*) { ++Leaves; };
    Lab.show();
    Enter();
    // Hiding must put the normal font back by itself, as no leave event is sent here.
    Lab.hide(); // its window closed under the mouse
    EXPECT_EQ(Lab.Font(), CourierBold(clBlue));
    EXPECT_EQ(Leaves, 0) << "the mouse did not leave";
    // A label hidden without hover keeps a font set meanwhile.
    Lab.show();
    // If hiding restored the remembered font without a hover, the label would turn blue again.
    Lab.SetFont(CourierBold(clGreen));
    Lab.hide();
    EXPECT_EQ(Lab.Font(), CourierBold(clGreen));
}

TEST_F(UrlLabFixture, RendersTheCaptionLiterallyInTheShownFont)
{
    Lab.SetAutoSize(false);
    Lab.resize(120, 16);
    Lab.SetColor(clWhite);
    Lab.SetFont(CourierBold(clBlue));
    Lab.SetFontActive(CourierBold(clRed, fsUnderline));
    Lab.Loaded();
    Lab.SetCaption("A&B");
    const TPixelSet Ink = PixelsOf(Lab.Render(), clBlue);
    // A monospace face: three characters wide, so the "&" is drawn and not an accelerator.
    TBitmap Probe(1, 1);
    Probe.Canvas().Font = CourierBold(clBlue);
    // With "&" taken as an accelerator mark only "AB" would be drawn, and the ink would end within
    // the width of those two letters.
    EXPECT_GT(BoundsOf(Ink).Right, Probe.Canvas().TextWidth("AB"));
    EXPECT_LE(BoundsOf(Ink).Right, Probe.Canvas().TextWidth("A&B"));
    Enter();
    // No blue may remain: the hover font replaces the normal one in the rendered picture too.
    EXPECT_TRUE(PixelsOf(Lab.Render(), clBlue).empty());
    EXPECT_FALSE(PixelsOf(Lab.Render(), clRed).empty());
    Lab.setEnabled(false);
    EXPECT_FALSE(PixelsOf(Lab.Render(), RGBColor(0xA0, 0xA0, 0xA0)).empty()); // engraved
}

TEST_F(UrlLabFixture, AlignmentWrapAndAutoSize)
{
    Lab.SetFont(CourierBold(clBlack));
    Lab.SetCaption("Simulora");
    TBitmap Probe(1, 1);
    Probe.Canvas().Font = Lab.Font();
    // Automatic sizing is on from the start, so setting the caption alone fixes the size.
    EXPECT_EQ(Lab.width(), Probe.Canvas().TextWidth("Simulora"));
    EXPECT_EQ(Lab.height(), Probe.Canvas().TextHeight("Simulora"));

    Lab.SetAutoSize(false);
    Lab.resize(200, 40);
    Lab.SetColor(clWhite);
    Lab.SetAlignment(Qt::AlignRight);
    // With false as last argument PixelsOf collects the pixels that differ from the colour, here
    // everything that is not background.
    const TRect Right = BoundsOf(PixelsOf(Lab.Render(), clWhite, false));
    EXPECT_LE(Right.Right, 200);
    // Up to three pixels may stay free on the right, since a glyph need not fill its character
    // cell.
    EXPECT_GE(Right.Right, 197);
    Lab.SetAlignment(Qt::AlignHCenter);
    const TRect Centred = BoundsOf(PixelsOf(Lab.Render(), clWhite, false));
    // Equal margins make left and right add up to the width: text from 68 to 132 gives 200. The
    // tolerance of 4 allows it to sit two pixels off centre.
    EXPECT_NEAR(Centred.Left + Centred.Right, 200, 4);

    Lab.SetAlignment(Qt::AlignLeft);
    Lab.resize(90, 60);
    Lab.SetWordWrap(true);
    Lab.SetCaption("ZYL Component Suite");
    const TRect Wrapped = BoundsOf(PixelsOf(Lab.Render(), clWhite, false));
    EXPECT_GT(Wrapped.Bottom, Probe.Canvas().TextHeight("")); // more than one line
    EXPECT_LE(Wrapped.Right, 90);
}

namespace {

// One look of a label, given to the widget through its setters and to the core directly.
struct TLook {
    const char* Caption;
    TColor Ink, Background;
    // The same alignment in the widget's type and in the core's. Each row must state both alike,
    // or the two pictures differ for no fault of the drawing.
    Qt::Alignment QtAlign;
    TAlignment Align;
    bool Wrap, AutoSize, Enabled;
    int Width, Height; // the widget's size without AutoSize
};

// Fills the core's fields directly instead of going through setters. Nothing is recalculated on
// the way, so with automatic sizing the caller has to fetch the extent and set the size itself.
class TPlainLab : public TUrlLabCore {
public:
    TPlainLab(const TLook& L, int Width, int Height) : FEnabled(L.Enabled)
    {
        SetClientSize(Width, Height);
        FCaption = L.Caption;
        FFont = CourierBold(L.Ink);
        FColor = L.Background;
        FAlignment = L.Align;
        FWordWrap = L.Wrap;
        FAutoSize = L.AutoSize;
    }
    bool ControlEnabled() const override { return FEnabled; }

private:
    bool FEnabled;
};

} // namespace

// The widget adds only its window to the core: the same look gives the same size and pixels.
TEST(UrlLabCore, TheWidgetDrawsWhatItsCoreDraws)
{
    const TLook Looks[] = {
        {"ZYL Component Suite", clBlue, clBtnFace, Qt::AlignLeft, taLeftJustify, false, false,
         true, 369, 16},
        {"Simulora", clBlack, clWhite, Qt::AlignRight, taRightJustify, false, false, true, 200, 40},
        {"Simulora", clBlack, clWhite, Qt::AlignHCenter, taCenter, false, false, true, 201, 20},
        {"ZYL Component Suite", clMaroon, clWhite, Qt::AlignHCenter, taCenter, true, false, true,
         90, 60},
        {"two\r\nlines & more", clBlue, clBtnFace, Qt::AlignLeft, taLeftJustify, false, true,
         true, 0, 0},
        {"wrapped and sized by its caption", clBlue, clBtnFace, Qt::AlignRight, taRightJustify,
         true, true, true, 80, 0},
        {"yellow on white falls back", clYellow, clWhite, Qt::AlignLeft, taLeftJustify, false,
         false, true, 300, 16},
        {"engraved\nwhen disabled", clBlue, clBtnFace, Qt::AlignLeft, taLeftJustify, false, true,
         false, 0, 0},
    };
    for (const TLook& L : Looks) {
        SCOPED_TRACE(L.Caption);
        TUrlLab Lab;
        // Sizing is switched off while the look is built up, so that the given width still stands
        // when the caption is measured. The wrapped row needs this: its 80 pixels decide where the
        // lines break.
        Lab.SetAutoSize(false);
        Lab.resize(L.Width, L.Height);
        Lab.SetFont(CourierBold(L.Ink));
        Lab.SetColor(L.Background);
        Lab.SetAlignment(L.QtAlign);
        Lab.SetWordWrap(L.Wrap);
        Lab.SetCaption(L.Caption);
        Lab.SetAutoSize(L.AutoSize);
        Lab.setEnabled(L.Enabled);

        TPlainLab Core(L, L.Width, L.Height);
        if (L.AutoSize) {
            // Measured while the core still has the width from the table, which the wrapping
            // depends on; only then is the size replaced.
            const TPoint Size = Core.CaptionExtent();
            Core.SetClientSize(Size.X, Size.Y);
        }
        EXPECT_EQ(Lab.width(), Core.ClientWidth());
        EXPECT_EQ(Lab.height(), Core.ClientHeight());
        // Starts without a size; RenderInto has to provide it for the images to be equal.
        TBitmap Picture;
        Core.RenderInto(Picture);
        EXPECT_TRUE(Lab.Render().Image() == Picture.Image());
        EXPECT_EQ(Lab.Alignment(), L.QtAlign);
    }
}
