/*
 * Builds forms and controls, sends them Qt events and reads the outcome back from geometry, texts,
 * recorded handler calls and grabbed pixels. The Application object outlives the single test, so a
 * test that sets OnException or changes the palette puts it back before it ends; otherwise later
 * tests would call a handler whose captured variables are gone, or compare against the wrong
 * colours. Exception reports arrive as posted events, which have to be delivered before they are
 * checked.
 */
#include "common/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Panel.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/ScreenFit.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/Timer.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/SystemColors.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A form of 400 x 300 client pixels with a top panel (holding an anchored child), a top memo
// and a client area.
struct TLayoutForm {
    TLayoutForm()
    {
        Form.SetClientSize(400, 300);
        Panel = new TPanel(&Form, &Form);
        Panel->setGeometry(0, 0, 400, 65);
        // Panel and Memo are both given y = 0 and stack in the order they are added: the panel
        // takes 0 to 65, the memo 65 to 137, and the client control gets what is left.
        Form.PlaceControl(Panel, alTop);
        Anchored = new TLabel(&Form, Panel);
        // The right edge is at 380 in a panel 400 wide. This distance of 20 is what the anchor
        // keeps, so both geometries must be set before PlaceControl.
        Anchored->setGeometry(300, 20, 80, 30);
        Panel->PlaceControl(Anchored, alNone, akTop | akRight);
        Memo = new TMemo(&Form, &Form);
        Memo->setGeometry(0, 0, 400, 72);
        Form.PlaceControl(Memo, alTop);
        Client = new TLabel(&Form, &Form);
        Form.PlaceControl(Client, alClient);
    }
    TForm Form{nullptr};
    // These are Qt children of Form and are deleted with it; the pointers must not be deleted here
    // or used after it.
    TPanel* Panel;
    TLabel* Anchored;
    TMemo* Memo;
    TLabel* Client;
};

TEST(TForm, AlignsTopAndClientControlsAndKeepsAnchoredDistances)
{
    TLayoutForm L;
    EXPECT_EQ(L.Panel->geometry(), QRect(0, 0, 400, 65));
    EXPECT_EQ(L.Memo->geometry(), QRect(0, 65, 400, 72));
    EXPECT_EQ(L.Client->geometry(), QRect(0, 137, 400, 163));

    L.Form.resize(520, 410);
    QApplication::sendPostedEvents();
    L.Form.show(); // a hidden window gets its resize event only when shown
    EXPECT_EQ(L.Panel->geometry(), QRect(0, 0, 520, 65));
    EXPECT_EQ(L.Memo->geometry(), QRect(0, 65, 520, 72));
    // The client control takes up the whole growth in height: 410 - 65 - 72 = 273. The panel and
    // the memo grow in width only.
    EXPECT_EQ(L.Client->geometry(), QRect(0, 137, 520, 273));
    // Anchored right: 20 pixels from the panel's right edge, as placed.
    EXPECT_EQ(L.Anchored->geometry(), QRect(420, 20, 80, 30));
}

// Both calls take outer sizes, while size() and minimumSize() exclude the frame. With a nominal
// frame of 8 x 27, 600 x 594 becomes 592 x 567 and the minimum 592 x 523.
TEST(TForm, DesignSizeAndConstraintsCountTheNominalFrame)
{
    TForm Form(nullptr);
    Form.SetDesignSize(600, 594);
    Form.SetConstraints({600, 550});
    EXPECT_EQ(Form.size(), QSize(600 - TForm::NominalFrameWidth, 594 - TForm::NominalFrameHeight));
    EXPECT_EQ(Form.minimumSize(),
              QSize(600 - TForm::NominalFrameWidth, 550 - TForm::NominalFrameHeight));
}

TEST(FitIntoArea, KeepsTheWholeWindowInsideTheAvailableArea)
{
    const QSize Frame(TForm::NominalFrameWidth, TForm::NominalFrameHeight);
    const QSize Main(592, 567), MainMin(592, 523), About(543, 332);
    // Size and MinSize exclude the frame, but FramePos is the corner of the frame. In the first
    // case x is (1024 - 592 - 8) / 2 = 212 and y is (768 - 567 - 27) / 2 = 87. In the second the
    // frame leaves 510 - 27 = 483 pixels of height. Odd remainders round down: the About box gets
    // x = (960 - 551) / 2 = 204.
    struct TCase {
        const char* Name;
        QRect Area;
        QSize Size, MinSize;
        TScreenFit Expected;
    } Cases[] = {
        {"room to spare: centred, sizes kept",
         {0, 0, 1024, 768},
         Main,
         MainMin,
         {{212, 87}, Main, MainMin}},
        // 1920 x 1080 at scale factor 2, a panel taking the top 30 pixels.
        {"too low: height and minimum height shrink",
         {0, 30, 960, 510},
         Main,
         MainMin,
         {{180, 30}, {592, 483}, {592, 483}}},
        {"the About box fits there", {0, 30, 960, 510}, About, About, {{204, 105}, About, About}},
        {"smaller than the window both ways",
         {100, 50, 300, 200},
         Main,
         MainMin,
         {{100, 50}, {292, 173}, {292, 173}}},
    };
    for (const TCase& C : Cases) {
        const TScreenFit Fit = FitIntoArea(C.Area, Frame, C.Size, C.MinSize);
        EXPECT_EQ(Fit.FramePos, C.Expected.FramePos) << C.Name;
        EXPECT_EQ(Fit.Size, C.Expected.Size) << C.Name;
        EXPECT_EQ(Fit.MinSize, C.Expected.MinSize) << C.Name;
        // Checks the goal itself, apart from the expected numbers; the frame has to be added
        // because Size leaves it out.
        EXPECT_TRUE(C.Area.contains(QRect(Fit.FramePos, Fit.Size + Frame))) << C.Name;
    }
}

TEST(TForm, OnActivateRunsOnlyWhenActivationComesFromAnotherForm)
{
    TForm A(nullptr), B(nullptr);
    int Activations = 0;
    A.OnActivate = [&](TObject*) { ++Activations; };
    // sendEvent runs the handler before it returns, so the count can be checked at once and no
    // window needs the real input focus.
    const auto Activate = [](TForm& F) {
        QEvent E(QEvent::WindowActivate);
        QApplication::sendEvent(&F, &E);
    };
    Activate(A);
    EXPECT_EQ(Activations, 1);
    Activate(A); // back from another program: not a new activation of the form
    EXPECT_EQ(Activations, 1);
    Activate(B);
    Activate(A);
    EXPECT_EQ(Activations, 2);
}

TEST(TMemo, TakesItsParentsFontAndLeavesTheApplicationsDefaultAsItWas)
{
    const QFont Default = QApplication::font();
    TForm Form(nullptr);
    QFont FormFont(QStringLiteral("Liberation Mono"));
    FormFont.setPixelSize(17);
    Form.setFont(FormFont);
    auto* Memo = new TMemo(&Form, &Form);
    EXPECT_EQ(QApplication::font(), Default);
    EXPECT_EQ(Memo->font(), FormFont);
    // A text document keeps a default font of its own beside the widget's font, so both have to be
    // checked.
    EXPECT_EQ(Memo->document()->defaultFont(), FormFont);
    // Without a parent there is no font to take over; the constructor has to manage with null
    // pointers and still leave the application's font alone.
    TMemo Orphan(nullptr, nullptr);
    EXPECT_EQ(QApplication::font(), Default);
}

TEST(TForm, KeyPreviewSeesTypedCharactersBeforeTheControl)
{
    TForm Form(nullptr);
    auto* Memo = new TMemo(&Form, &Form);
    std::vector<int> Seen;
    // The handler gets the key by reference: setting it to 0 swallows the character before the
    // memo sees it, any other value lets it through.
    Form.OnKeyPress = [&](TObject*, char& Key) {
        Seen.push_back(Key);
        if (Key == 'x')
            Key = 0;
    };
    QTest::keyClick(Memo, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Seen.empty()) << "without KeyPreview the form sees nothing";

    Form.KeyPreview = true;
    QTest::keyClick(Memo, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(Memo, Qt::Key_A);
    QTest::keyClick(Memo, Qt::Key_X);
    QTest::keyClick(Memo, Qt::Key_Left); // types no character
    // Ctrl+G arrives as control character 7, G being the seventh letter. The arrow key leaves no
    // entry because it has no character to offer.
    EXPECT_EQ(Seen, (std::vector<int>{7, 'a', 'x'}));
    EXPECT_EQ(Memo->Text(), QStringLiteral("a")) << "the form swallowed x only";
}

TEST(TForm, ShowModalReturnsTheModalResultOfTheClickedButton)
{
    TForm Dialog(nullptr);
    Dialog.SetClientSize(200, 100);
    auto* Ok = new TBitBtn(&Dialog, &Dialog);
    Ok->SetKind(bkOK);
    int Clicks = 0;
    Ok->OnClick = [&](TObject*) { ++Clicks; };
    // ShowModal does not return until the dialog ends, so the click has to be queued beforehand;
    // the zero timer fires once the modal event loop runs.
    QTimer::singleShot(0, Ok, [Ok] { QTest::mouseClick(Ok, Qt::LeftButton); });
    EXPECT_EQ(Dialog.ShowModal(), mrOk);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Dialog.isVisible());

    // The same dialog is shown again, so mrCancel also proves that the mrOk of the first run does
    // not linger. Closing without a button counts as cancelling.
    QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.Close(); });
    EXPECT_EQ(Dialog.ShowModal(), mrCancel);
}

TEST(TApplication, ReportsExceptionsFromEventHandlersAndGoesOn)
{
    std::vector<std::string> Reported;
    Application->OnException = [&](const std::string& Message) { Reported.push_back(Message); };
    TForm Form(nullptr);
    auto* Button = new TSpeedButton(&Form, &Form);
    Button->resize(80, 25);
    int Clicks = 0;
    // Two unrelated exception types are thrown in turn, and for both the message must reach
    // OnException. Neither may escape through the Qt code that called the handler.
    Button->OnClick = [&](TObject*) {
        if (++Clicks == 1)
            throw EZYLURLLabError("Component \"Link\": URL of URLLab is invalid");
        throw std::runtime_error("plain failure");
    };
    QTest::mouseClick(Button, Qt::LeftButton);
    QTest::mouseClick(Button, Qt::LeftButton);
    EXPECT_TRUE(Reported.empty()) << "reported once the event is over, not inside it";
    // The reports wait as posted events and are delivered here, in the order of the clicks.
    QCoreApplication::sendPostedEvents();
    // The handler refers to the local vector, so it has to be removed before the vector goes out
    // of scope.
    Application->OnException = nullptr;
    EXPECT_EQ(Reported, (std::vector<std::string>{"Component \"Link\": URL of URLLab is invalid",
                                                  "plain failure"}));
}

// Each place where Qt calls a form's handler stops the handler's exception; the form and its
// controls go on working afterwards.
TEST(TApplication, ReportsExceptionsOfEveryFormEventAndTimerTick)
{
    std::vector<std::string> Reported;
    Application->OnException = [&](const std::string& Message) { Reported.push_back(Message); };
    // Makes a handler that accepts any arguments, so one helper serves events with different
    // parameter lists. Only the pointer to the text is kept, which is enough for string literals.
    const auto Fail = [](const char* What) { return [What](auto&&...) { throw Exception(What); }; };
    TForm Form(nullptr);
    Form.KeyPreview = true;
    Form.OnShow = Fail("show");
    Form.OnActivate = Fail("activate");
    Form.OnKeyPress = Fail("key");
    auto* Memo = new TMemo(&Form, &Form);
    auto* Button = new TBitBtn(&Form, &Form);
    Button->OnClick = Fail("bitbtn");
    TTimer Timer(nullptr);
    Timer.SetInterval(1);
    int Ticks = 0;
    Timer.SetOnTimer([&](TObject*) {
        // Disabled before the throw: at an interval of 1 ms the timer would otherwise tick again
        // during the wait below and add further reports.
        Timer.SetEnabled(false);
        ++Ticks;
        throw std::bad_alloc();
    });

    Form.show();
    Form.OnResize = Fail("resize"); // after the first showing, which resizes too
    // If showing the form has already activated it, this event is no new activation, so the report
    // appears once either way.
    QEvent Activate(QEvent::WindowActivate);
    QApplication::sendEvent(&Form, &Activate);
    Form.resize(300, 200);
    QApplication::sendPostedEvents();
    QTest::keyClick(Memo, Qt::Key_A);
    QTest::mouseClick(Button, Qt::LeftButton);
    // The timer can only fire while the event loop runs; 50 ms leaves ample room for an interval
    // of 1 ms.
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    Application->OnException = nullptr;

    // The reports keep the order in which the handlers failed. The last text is asked of the
    // library because the wording of bad_alloc differs between implementations.
    EXPECT_EQ(Reported, (std::vector<std::string>{"show", "activate", "resize", "key", "bitbtn",
                                                  std::bad_alloc().what()}));
    EXPECT_EQ(Ticks, 1);
    EXPECT_EQ(Memo->Text(), QString()) << "a failed key preview swallows the key";
    Form.OnKeyPress = nullptr;
    QTest::keyClick(Memo, Qt::Key_B);
    EXPECT_EQ(Memo->Text(), QStringLiteral("b"));
}

TEST(TTimer, FiresWhileEnabledAndStopsWhenTheHandlerDisablesIt)
{
    TTimer Timer(nullptr);
    Timer.SetInterval(5);
    int Ticks = 0;
    Timer.SetOnTimer([&](TObject*) {
        if (++Ticks == 2)
            Timer.SetEnabled(false);
    });
    QElapsedTimer Clock;
    Clock.start();
    // Goes on long after the second tick: at 5 ms a timer still running could tick about 40 times
    // in 200 ms, so a count of 2 shows that disabling it inside the handler took effect.
    while (Clock.elapsed() < 200)
        QTest::qWait(10);
    EXPECT_EQ(Ticks, 2);
    EXPECT_FALSE(Timer.Enabled());
}

// The form translator finds the texts through Qt's property system.
TEST(Controls, ExposeTheirTextsAsNamedProperties)
{
    TForm Form(nullptr);
    auto* Panel = new TPanel(&Form, &Form);
    auto* Label = new TLabel(&Form, Panel);
    auto* Speed = new TSpeedButton(&Form, Panel);
    auto* Bit = new TBitBtn(&Form, &Form);
    auto* Memo = new TMemo(&Form, &Form);
    QObject* const Objects[] = {&Form, Panel, Label, Speed, Bit};
    // setProperty returns true only for a declared property. For an unknown name it would add a
    // dynamic one and return false, and reading the text back would still succeed, hence the
    // assertion.
    for (QObject* O : Objects) {
        ASSERT_TRUE(O->setProperty("Caption", QStringLiteral("LX_Key")))
            << O->metaObject()->className();
        EXPECT_EQ(O->property("Caption").toString(), QStringLiteral("LX_Key"));
    }
    // The property has to reach what the user sees, not just a stored string.
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("LX_Key"));
    EXPECT_EQ(Speed->text(), QStringLiteral("LX_Key"));

    const QStringList Lines{QStringLiteral("LX_One"), QStringLiteral("two")};
    ASSERT_TRUE(Memo->setProperty("Lines", Lines));
    EXPECT_EQ(Memo->property("Lines").toStringList(), Lines);
    EXPECT_EQ(Memo->Text(), QStringLiteral("LX_One\ntwo"));

    // One call has to set both names: the component's own and Qt's objectName.
    NameComponent(*Label, "LblName");
    EXPECT_EQ(Label->Name(), "LblName");
    EXPECT_EQ(Label->objectName(), QStringLiteral("LblName"));
}

TEST(TPanel, DrawsItsOuterAndInnerBevels)
{
    TPanel Panel(nullptr, nullptr);
    Panel.resize(40, 20);
    // The inner bevel comes first and the outer one second. In a panel of 40 x 20 the outer ring
    // ends at pixel (39, 19) and the inner one at (38, 18).
    Panel.SetBevels(bvRaised, bvLowered);
    const QImage Image = Panel.grab().toImage();
    const auto At = [&](int X, int Y) { return Image.pixelColor(X, Y); };
    const QColor Highlight = ToQColor(clBtnHighlight), Shadow = ToQColor(clBtnShadow);
    // Outer lowered: shadow on top and left, highlight on bottom and right.
    EXPECT_EQ(At(0, 0), Shadow);
    EXPECT_EQ(At(0, 10), Shadow);
    EXPECT_EQ(At(39, 19), Highlight);
    EXPECT_EQ(At(39, 10), Highlight);
    // Inner raised, one pixel in: the other way round.
    EXPECT_EQ(At(1, 1), Highlight);
    EXPECT_EQ(At(38, 18), Shadow);
    EXPECT_EQ(At(20, 10), ToQColor(clBtnFace));
}

TEST(TApplication, SystemColoursFollowADesktopPaletteAndFixedColoursStay)
{
    // The constructor takes the button colour first and the window colour second. They differ
    // here, so the checks can tell which one is used.
    QPalette Dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    Dark.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xD3));
    Application->FollowDesktopPalette(Dark);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x424245u);
    EXPECT_EQ(ColorToRGB(clWindow), 0x3D3D3Du);
    EXPECT_EQ(ColorToRGB(clWindowText), 0xFFFFFFu);
    // Stays pure blue although the palette brings a link colour of its own.
    EXPECT_EQ(ColorToRGB(clBlue), 0x0000FFu);
    // The application's window background becomes the palette's button colour, not its window
    // colour 0x222020, so that forms match clBtnFace.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x42, 0x42, 0x45));
    TPanel Panel(nullptr, nullptr);
    Panel.resize(40, 20);
    EXPECT_EQ(Panel.grab().toImage().pixelColor(20, 10), QColor(0x42, 0x42, 0x45));
    // Fixed inks stay where they can be read and give way where they cannot.
    EXPECT_EQ(ReadableOn(clYellow, clBtnFace, clBtnText), clYellow);
    // On the dark face 0x424245 blue gives way to the button text, which this palette makes white;
    // on the classic light face below it is kept.
    EXPECT_EQ(ReadableOn(clBlue, clBtnFace, clBtnText), clBtnText);
    EXPECT_EQ(ReadableOn(clMaroon, clBtnFace, clBtnText), clBtnText);

    // The style's own palette is no desktop palette: the classic colours come back.
    Application->FollowDesktopPalette(Application->style()->standardPalette());
    // Going back to the classic colours also restores the shared state that the other pixel tests
    // count on.
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(ReadableOn(clBlue, clBtnFace, clBtnText), clBlue);
    EXPECT_EQ(ReadableOn(clRed, clBtnFace, clBtnText), clRed);
    EXPECT_EQ(ReadableOn(clMaroon, clBtnFace, clBtnText), clMaroon);
}

TEST(TMemo, EmptyPopupMenuShowsNothingOnARightClick)
{
    TForm Form(nullptr);
    auto* Menu = new TPopupMenu(&Form, &Form);
    auto* Memo = new TMemo(&Form, &Form);
    Memo->SetPopupMenu(Menu);
    Memo->resize(100, 50);
    Form.show();
    // The event goes to the viewport, the child widget that receives mouse and context events for
    // a scrolling text control.
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            Memo->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(Memo->viewport(), &Event);
    EXPECT_FALSE(Menu->isVisible());
    // Rules out other popups as well, such as the standard editing menu a Qt text control shows by
    // default.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
