// Keyboard, mouse and caret of TNumIO2, driven by real Qt input events sent to the widget.

#include "NumIOFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace NumIOTest;

// The control in a shown, active window beside a second focusable widget.
class NumIOInput : public testing::Test {
protected:
    // The order counts: a widget takes the keyboard focus only in an active window, so the window
    // is shown and activated before N gets the focus. The handlers come last and serve every test
    // of the fixture.
    void SetUp() override
    {
        Window.resize(300, 120);
        N = new TNumIO2(nullptr, &Window);
        N->move(10, 10);
        Other = new QLineEdit(&Window);
        Other->move(10, 60);
        Window.show();
        QApplication::setActiveWindow(&Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        N->setFocus();
        N->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, N);
            ++Changes;
        };
        // Value already follows the drag when this runs, but it is rounded to two decimal places,
        // so the raw V may lie up to half of 0.01 away from it.
        N->OnGaugeChange = [this](TObject*, TShiftState Shift, double V) {
            EXPECT_TRUE(Shift & ssLeft);
            EXPECT_NEAR(V, N->Value(), 0.005) << "the unrounded gauge value";
            GaugeValues.push_back(V);
        };
    }

    void Type(Qt::Key Key, Qt::KeyboardModifiers Mods = {}) { QTest::keyClick(N, Key, Mods); }
    // X and Y are relative to N itself, not to the window in which N sits at (10, 10).
    void Click(int X, int Y) { QTest::mouseClick(N, Qt::LeftButton, {}, QPoint(X, Y)); }

    // Parent of N and Other, which it deletes when it goes; the two raw pointers must not be
    // deleted by a test.
    QWidget Window;
    TNumIO2* N = nullptr;
    QLineEdit* Other = nullptr;
    int Changes = 0;
    std::vector<double> GaugeValues;
};

class ZoomInput : public NumIOInput {
protected:
    void SetUp() override
    {
        // The base comes first because it creates N. The zoom settings are then applied with the
        // handlers already in place and leave Changes at 0, which the tests below count from.
        NumIOInput::SetUp();
        SetUpZoom(*N);
    }
};

// The zoom control is read-only, yet its spin buttons work: ReadOnly stops typing, not stepping.
// Of the 23 rows, 1 to 11 step up and 12 is already in the lower half, while rows 0 and 23 lie
// outside.
TEST_F(ZoomInput, SpinPressesStepOncePerPress)
{
    struct {
        int Y;
        const char* Text;
        int Changes;
    } Cases[] = {{5, "0.90", 1}, {12, "0.70", 1}, {11, "0.90", 1}, {23, "0.80", 0}, {0, "0.80", 0}};
    for (const auto& C : Cases) {
        // Value and counter start afresh for each case, so that a wrong step in one does not spoil
        // the next.
        N->SetValue(0.8);
        Changes = 0;
        QTest::mousePress(N, Qt::LeftButton, {}, QPoint(142, C.Y));
        QTest::qWait(50); // held: no repeat
        QTest::mouseRelease(N, Qt::LeftButton, {}, QPoint(142, C.Y));
        EXPECT_EQ(N->Text(), C.Text) << "Y = " << C.Y;
        EXPECT_EQ(Changes, C.Changes) << "Y = " << C.Y;
    }
    // Edges of the buttons: BX = 133 and BX + ButWidth = 151 are outside.
    N->SetValue(0.8);
    Click(133, 5);
    Click(151, 5);
    EXPECT_EQ(N->Text(), "0.80");
    Click(134, 5);
    EXPECT_EQ(N->Text(), "0.90");
}

TEST_F(ZoomInput, SpinIsNotClampedToTheRange)
{
    // Starts exactly on RangeHigh, so one step of 0.1 leaves the range. The spin button lets that
    // happen and the control merely reports it, whereas a gauge drag stops at the end.
    N->SetValue(2);
    Click(142, 5);
    EXPECT_EQ(N->Text(), "2.10");
    EXPECT_TRUE(N->IsOutOfRange());
}

TEST_F(ZoomInput, GaugePressSetsValueAndChangesOnceAtRelease)
{
    // X = 1 is the gauge's left margin, so the value is (1 - 1) / 152 * 1.8 + 0.2 = 0.2. The text
    // follows the press at once, while OnChange waits for the release.
    QTest::mousePress(N, Qt::LeftButton, {}, QPoint(1, 30));
    EXPECT_EQ(N->Text(), "0.20");
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(GaugeValues.empty()) << "a press raises no OnGaugeChange";
    QTest::mouseRelease(N, Qt::LeftButton, {}, QPoint(1, 30));
    EXPECT_EQ(Changes, 1);

    Click(77, 30); // (77 - 1) / 152 * 1.8 + 0.2 = 1.1
    EXPECT_EQ(N->Text(), "1.10");
    Click(0, 30);  // left of the gauge: nothing
    Click(77, 23); // the band's top row is not the gauge
    EXPECT_EQ(N->Text(), "1.10");
}

TEST_F(ZoomInput, GaugeDragRaisesGaugeChangePerMoveAndOneChange)
{
    // X = 153 is the full width, (153 - 1) / 152 * 1.8 + 0.2 = 2.0. X = 154 would give about 2.01
    // and is cut to 2, being within the one pixel of slack. The four moves give four gauge values;
    // the press itself adds none.
    QTest::mousePress(N, Qt::LeftButton, {}, QPoint(50, 30));
    for (int X : {80, 120, 153, 154})
        QTest::mouseMove(N, QPoint(X, 30));
    EXPECT_EQ(N->Text(), "2.00");
    ASSERT_EQ(GaugeValues.size(), 4u);
    EXPECT_DOUBLE_EQ(GaugeValues.back(), 2.0) << "clamped to RangeHigh";
    EXPECT_EQ(Changes, 0);
    QTest::mouseMove(N, QPoint(155, 30)); // beyond the slack: ignored
    EXPECT_EQ(GaugeValues.size(), 4u);
    QTest::mouseRelease(N, Qt::LeftButton, {}, QPoint(154, 30));
    EXPECT_EQ(Changes, 1);
    // A move without a button changes nothing.
    QTest::mouseMove(N, QPoint(10, 30));
    EXPECT_EQ(N->Text(), "2.00");
}

TEST_F(ZoomInput, ReadOnlyRefusesTypingButCopies)
{
    // Refused keys must leave the change counter alone as well as the text.
    Type(Qt::Key_5);
    Type(Qt::Key_Backspace);
    EXPECT_EQ(N->Text(), "0.80");
    EXPECT_EQ(Changes, 0);
    // Select "80" by dragging in the text row, then copy.
    QTest::mousePress(N, Qt::LeftButton, {}, QPoint(N->CharIndexToX(2), 10));
    QTest::mouseMove(N, QPoint(N->CharIndexToX(4), 10));
    QTest::mouseRelease(N, Qt::LeftButton, {}, QPoint(N->CharIndexToX(4), 10));
    EXPECT_EQ(N->SelStart(), 2);
    EXPECT_EQ(N->SelEnd(), 4);
    // A known other text goes in first, so that finding "80" afterwards proves that the copy wrote
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("none"));
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("80"));
    // "80" is still selected here, so a cut that ignored ReadOnly would leave "0." behind.
    Type(Qt::Key_X, Qt::ControlModifier);
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(N->Text(), "0.80");
}

// A refused key has to leave text, caret and change counter as they were. Of all the keys sent
// here only the first '-' is accepted, so Changes ends at 1.
TEST_F(NumIOInput, FloatRefusesASecondSeparatorAndTakesASign)
{
    N->SetText("1.50");
    Type(Qt::Key_End);
    Type(Qt::Key_Period);
    EXPECT_EQ(N->Text(), "1.50");
    EXPECT_EQ(N->CaretPos(), 4);
    EXPECT_EQ(Changes, 0);
    Type(Qt::Key_Home);
    Type(Qt::Key_Minus);
    EXPECT_EQ(N->Text(), "-1.50");
    EXPECT_EQ(N->CaretPos(), 1);
    EXPECT_EQ(Changes, 1);
    Type(Qt::Key_Minus); // "--1.50"
    EXPECT_EQ(N->Text(), "-1.50");
    EXPECT_EQ(N->CaretPos(), 1);
    Type(Qt::Key_Comma);
    EXPECT_EQ(N->Text(), "-1.50") << "',' makes a second separator";
    Type(Qt::Key_E);
    Type(Qt::Key_Return);
    Type(Qt::Key_Escape);
    EXPECT_EQ(N->Text(), "-1.50");
    EXPECT_EQ(Changes, 1);
}

// Three of these keys edit the text and raise a change: Backspace gives "12.", Delete gives "1."
// and the keypad 7 gives "1.7". Moves, and deletions with nothing to delete, do not count.
TEST_F(NumIOInput, EditingKeys)
{
    N->SetText("12.5");
    Type(Qt::Key_End);
    Type(Qt::Key_Backspace);
    EXPECT_EQ(N->Text(), "12.");
    Type(Qt::Key_Left);
    Type(Qt::Key_Left);
    Type(Qt::Key_Delete);
    EXPECT_EQ(N->Text(), "1.");
    EXPECT_EQ(N->CaretPos(), 1);
    Type(Qt::Key_Right);
    Type(Qt::Key_Right);
    Type(Qt::Key_Delete); // at the end: nothing
    Type(Qt::Key_7, Qt::KeypadModifier);
    Type(Qt::Key_Down);
    // The caret stands at 3 behind "1.7"; four presses are one more than it takes to reach 0, so
    // the caret must stop there and not go negative.
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    Type(Qt::Key_Backspace); // at 0: nothing
    EXPECT_EQ(N->Text(), "1.7");
    EXPECT_EQ(N->CaretPos(), 0);
    EXPECT_EQ(Changes, 3);
}

TEST_F(NumIOInput, DeletingTheWholeSelectionShowsTheFormattedZero)
{
    N->SetText("1.50");
    N->SetSelStart(0);
    N->SetSelEnd(4);
    // Deleting everything does not leave an empty box: the zero is written with the format's two
    // decimal places, and the caret goes in front of it.
    Type(Qt::Key_Delete);
    EXPECT_EQ(N->Text(), "0.00");
    EXPECT_EQ(N->Value(), 0);
    EXPECT_EQ(N->CaretPos(), 0);
    EXPECT_EQ(Changes, 1);
    // Typing over a whole selection replaces it without the zero.
    N->SetSelStart(0);
    N->SetSelEnd(4);
    // Had the deletion's zero been put in before the digit, the result would be "90.00".
    Type(Qt::Key_9);
    EXPECT_EQ(N->Text(), "9");
}

// Behind the separator the next digit is kept selected, so a typed digit replaces it and the
// number of places stays at two. In front of the separator digits are inserted as usual. The
// accepted keys are 7, 3 and 2, hence three changes.
TEST_F(NumIOInput, FixPointOverwritesItsDecimalPlaces)
{
    N->SetInputFormat(itFixPoint);
    N->SetText("1.50");
    Type(Qt::Key_End);
    Type(Qt::Key_Left);
    Type(Qt::Key_Left);
    EXPECT_EQ(N->CaretPos(), 2);
    EXPECT_EQ(N->SelStart(), 2);
    EXPECT_EQ(N->SelEnd(), 3) << "the '5' is selected";
    Type(Qt::Key_7);
    EXPECT_EQ(N->Text(), "1.70");
    EXPECT_EQ(N->CaretPos(), 3);
    EXPECT_EQ(N->SelStart(), 3);
    EXPECT_EQ(N->SelEnd(), 4) << "the '0' is selected";
    Type(Qt::Key_3);
    EXPECT_EQ(N->Text(), "1.73");
    Type(Qt::Key_4); // no place left
    EXPECT_EQ(N->Text(), "1.73");
    Type(Qt::Key_Home);
    EXPECT_EQ(N->SelStart(), N->SelEnd()) << "no selection in front of the places";
    Type(Qt::Key_2);
    EXPECT_EQ(N->Text(), "21.73");
    EXPECT_EQ(Changes, 3);
}

TEST_F(NumIOInput, DynamicPrefixesWithShift)
{
    N->SetInputFormat(itDynamic);
    // Starts empty to show that the prefix cannot be typed first: '$' needs a digit behind it to
    // be valid. The number is therefore typed before the prefix is put in front of it.
    N->SetText("");
    Type(Qt::Key_4, Qt::ShiftModifier);
    EXPECT_EQ(N->Text(), "") << "a lone '$' fails";
    Type(Qt::Key_1);
    Type(Qt::Key_F);
    EXPECT_EQ(N->Text(), "1") << "'1F' needs the prefix";
    EXPECT_EQ(N->CaretPos(), 1);
    Type(Qt::Key_Home);
    Type(Qt::Key_4, Qt::ShiftModifier);
    EXPECT_EQ(N->Text(), "$1");
    Type(Qt::Key_End);
    Type(Qt::Key_F);
    EXPECT_EQ(N->Text(), "$1F");
    // Hexadecimal: 1 * 16 + 15 = 31. Further down '%' reads 101 as binary, 4 + 1 = 5, and '&'
    // reads it as octal, 64 + 1 = 65.
    EXPECT_EQ(N->Value(), 31);
    // '$' as Qt names the shifted key on a real keyboard.
    N->SetText("101");
    Type(Qt::Key_Home);
    Type(Qt::Key_Percent, Qt::ShiftModifier);
    EXPECT_EQ(N->Text(), "%101");
    EXPECT_EQ(N->Value(), 5);
    Type(Qt::Key_Home);
    // Removes the '%', leaving "101" with the caret at 0, ready for the next prefix.
    Type(Qt::Key_Delete);
    Type(Qt::Key_6, Qt::ShiftModifier);
    EXPECT_EQ(N->Text(), "&101");
    EXPECT_EQ(N->Value(), 65);
}

TEST_F(NumIOInput, IntLetsSignsStandWhileTyping)
{
    N->SetInputFormat(itInt);
    N->SetText("");
    // A lone '-' is no number yet, but refusing it would make "-42" impossible to type from left
    // to right. Until a digit follows, the value reads as 0.
    Type(Qt::Key_Minus);
    EXPECT_EQ(N->Text(), "-");
    EXPECT_EQ(N->Value(), 0);
    Type(Qt::Key_4);
    Type(Qt::Key_2);
    EXPECT_EQ(N->Text(), "-42");
    EXPECT_EQ(N->Value(), -42);
}

TEST_F(NumIOInput, PastedTextIsValidatedLikeTyping)
{
    QClipboard* Clip = QGuiApplication::clipboard();
    N->SetText("1.5");
    Type(Qt::Key_End);
    // The cases run on from one another with the caret at the end, so the one that succeeds comes
    // last. A paste is taken whole or not at all: the 7 behind the control characters is dropped
    // with them, and "2.5" would bring a second separator. The first literal is split because a
    // hex escape would swallow the 7.
    struct {
        QString Paste;
        const char* Text;
    } Cases[] = {
        {QStringLiteral("\t\x01"
                        "7"),
         "1.5"},
        {QString::fromUtf8("\xE4\xB8\xAD"), "1.5"}, // outside the code page: '?'
        {QStringLiteral("2.5"), "1.5"},
        {QStringLiteral("25"), "1.525"},
    };
    for (const auto& C : Cases) {
        Clip->setText(C.Paste);
        Type(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(N->Text(), C.Text);
    }
    EXPECT_EQ(N->CaretPos(), 5);
    EXPECT_EQ(Changes, 1);

    // A megabyte of text: refused when it is no number, taken when it is.
    Clip->setText(QString(1 << 20, u'x'));
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(N->Text(), "1.525");
    Clip->setText(QString(1 << 20, u'7'));
    Type(Qt::Key_V, Qt::ControlModifier);
    // The 5 characters of "1.525" plus 1048576 sevens: a long paste is not cut short.
    EXPECT_EQ(N->Text().size(), 5u + (1u << 20));
    EXPECT_TRUE(N->IsValidText(N->Text()));

    // Cut moves the selection to the clipboard.
    N->SetText("12.34");
    N->SetSelStart(1);
    N->SetSelEnd(3);
    // The range 1 to 3 covers "2.", so the separator goes too and the rest closes up to "134".
    Type(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Clip->text(), QStringLiteral("2."));
    EXPECT_EQ(N->Text(), "134");
}

TEST_F(NumIOInput, TabMovesTheFocusOnAndShiftTabBack)
{
    // With only two widgets in the chain, Tab and Shift+Tab would both end on Other and the
    // directions could not be told apart. Going back from N, the first in the chain, wraps round
    // to Last.
    auto* Last = new QLineEdit(&Window); // focus chain: N, Other, Last
    Last->move(10, 90);
    Last->show();
    for (const bool ReadOnly : {false, true}) {
        N->SetReadOnly(ReadOnly);
        N->setFocus();
        ASSERT_TRUE(N->hasFocus());
        Type(Qt::Key_Tab);
        EXPECT_TRUE(Other->hasFocus()) << "ReadOnly " << ReadOnly;
        N->setFocus();
        Type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(Last->hasFocus()) << "ReadOnly " << ReadOnly;
    }
}

TEST_F(NumIOInput, ReadOnlyControlTakesTheFocusWithoutACaret)
{
    N->SetReadOnly(true);
    // N already has the focus from SetUp and must lose it first; otherwise the next call would
    // bring no new focus event with the Tab reason.
    Other->setFocus();
    N->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(N->hasFocus());
    EXPECT_FALSE(N->CaretOn());
    // Instead of a caret, a dotted frame inside the box shows where the focus went.
    const auto FrameDots = [this] {
        const QImage I = N->Render();
        int Dots = 0;
        // Counts black pixels along row 3 of the box; the mask drops the alpha byte. A dotted line
        // makes about every second pixel black, so the limits of one and two thirds below exclude
        // both a solid line and a missing one.
        for (int X = N->LeftSpace() + 3; X < N->LeftSpace() + N->TextBoxWidth() - 1; ++X)
            Dots += (I.pixel(X, 3) & 0xFFFFFFu) == 0;
        return Dots;
    };
    const int Dots = FrameDots();
    EXPECT_GT(Dots, N->TextBoxWidth() / 3);
    EXPECT_LT(Dots, N->TextBoxWidth() * 2 / 3);
    N->SetSelStart(0);
    N->SetSelEnd(2);
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(N->CaretOn()) << "a key the control takes shows no caret either";
    Click(N->CharIndexToX(1), 10);
    EXPECT_FALSE(N->CaretOn());
    EXPECT_EQ(FrameDots(), 0) << "no frame once the mouse took over";
    QTest::qWait(600); // a blink period
    EXPECT_FALSE(N->CaretOn());
    // Editable again: the caret blinks at once.
    N->SetReadOnly(false);
    EXPECT_TRUE(N->CaretOn());
}

TEST_F(NumIOInput, ClickInTheTextRowSetsTheCaret)
{
    N->SetText("123456"); // digits of one width: the average width is exact
    Click(N->CharIndexToX(2), 10);
    EXPECT_EQ(N->CaretPos(), 2);
    EXPECT_EQ(N->SelStart(), 2);
    EXPECT_EQ(N->SelEnd(), 2);
    // Drag leftwards from 5 to 1: the selection grows backwards.
    QTest::mousePress(N, Qt::LeftButton, {}, QPoint(N->CharIndexToX(5), 10));
    // Although the drag runs backwards, SelStart and SelEnd come out in ascending order. The range
    // 1 to 5 holds "2345", which the typed 0 replaces, giving "106".
    QTest::mouseMove(N, QPoint(N->CharIndexToX(1), 10));
    QTest::mouseRelease(N, Qt::LeftButton, {}, QPoint(N->CharIndexToX(1), 10));
    EXPECT_EQ(N->SelStart(), 1);
    EXPECT_EQ(N->SelEnd(), 5);
    Type(Qt::Key_0);
    EXPECT_EQ(N->Text(), "106");
    // Outside the text the index stops at the ends.
    Click(2, 10);
    EXPECT_EQ(N->CaretPos(), 0);
    // Right of the 80 pixel wide box that starts at 35, yet in the text row, so it still places
    // the caret: behind the last of the three characters.
    Click(120, 10);
    EXPECT_EQ(N->CaretPos(), 3);
}

TEST_F(NumIOInput, SelectionHidesWithTheFocus)
{
    N->SetText("123.45");
    N->SetSelStart(1);
    N->SetSelEnd(4);
    const QImage Focused = N->Render();
    Other->setFocus();
    ASSERT_FALSE(N->hasFocus());
    const QImage Unfocused = N->Render();
    // The middle of the selection in row 5, where background and no glyph is expected: white
    // without the focus and inverted with it.
    const int X = (N->CharIndexToX(1) + N->CharIndexToX(4)) / 2;
    EXPECT_NE(Focused.pixel(X, 5), Unfocused.pixel(X, 5));
    EXPECT_EQ(PixelAt(Unfocused, X, 5), Drawn(clWhite));
}

TEST_F(NumIOInput, CaretBlinksWithFocusAndStopsWithout)
{
    ASSERT_TRUE(N->hasFocus());
    const bool Start = N->CaretOn();
    // Waits for both phases, since a caret that changed once and then stuck would pass a single
    // check. The 2000 ms are a limit, not a delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return N->CaretOn() != Start; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return N->CaretOn() == Start; }, 2000));
    Other->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !N->CaretOn(); }, 2000));
    // Long enough for a blink timer that is still running to show the caret again.
    QTest::qWait(700);
    EXPECT_FALSE(N->CaretOn()) << "stopped, hidden";
    N->setFocus(); // focus restarts it, shown
    EXPECT_TRUE(N->CaretOn());
}

// Whatever keys come, a text the grammar accepts (or a transitional "", "-", "+") stays one,
// in every format. (A value beyond the notations, such as 1E40 in fixed notation, is written
// as a text no key can extend; the check starts again once the text is valid.)
TEST_F(NumIOInput, RandomKeysNeverLeaveAnInvalidText)
{
    const Qt::Key Keys[] = {Qt::Key_0,     Qt::Key_1,    Qt::Key_4,         Qt::Key_5,
                            Qt::Key_6,     Qt::Key_7,    Qt::Key_9,         Qt::Key_A,
                            Qt::Key_F,     Qt::Key_E,    Qt::Key_Period,    Qt::Key_Comma,
                            Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Backspace, Qt::Key_Delete,
                            Qt::Key_Home,  Qt::Key_End,  Qt::Key_Left,      Qt::Key_Right,
                            Qt::Key_Space, Qt::Key_X,    Qt::Key_V};
    // Three plain entries of five make most keys unmodified. Control turns X and V into cut and
    // paste, so the clipboard text set below may be replaced on the way.
    const Qt::KeyboardModifiers Mods[] = {{}, {}, {}, Qt::ShiftModifier, Qt::ControlModifier};
    // The fixed seed makes a failing run repeatable.
    std::mt19937 Rng(7);
    QGuiApplication::clipboard()->setText(QStringLiteral("-1.5e3"));
    // Relies on the formats being consecutive enumerators from itExp to itDynamic. The text is not
    // reset, so each format starts with whatever the one before left behind.
    for (int F = itExp; F <= itDynamic; ++F) {
        N->SetInputFormat(static_cast<TInFormat>(F));
        for (int I = 0; I < 400; ++I) {
            // Now and then a selection is set blindly: start 0 to 3 and end 0 to 5 may be reversed
            // or lie beyond the text, and the keys that follow must cope with that.
            if (I % 37 == 0) {
                N->SetSelStart(static_cast<int>(Rng() % 4));
                N->SetSelEnd(static_cast<int>(Rng() % 6));
            }
            const auto Acceptable = [&](const std::string& T) {
                return T.empty() || T == "-" || T == "+" || N->IsValidText(T);
            };
            // Has to be a copy, because the key typed next changes the text it is compared with.
            const std::string Before = N->Text();
            Type(Keys[Rng() % std::size(Keys)], Mods[Rng() % std::size(Mods)]);
            const std::string& T = N->Text();
            if (Acceptable(Before)) {
                ASSERT_TRUE(Acceptable(T))
                    << "format " << F << ": '" << Before << "' -> '" << T << "'";
            }
            // Holds even while the text is not a valid one, so it stands outside the condition.
            ASSERT_LE(N->CaretPos(), static_cast<int>(T.size()));
        }
    }
}

} // namespace
