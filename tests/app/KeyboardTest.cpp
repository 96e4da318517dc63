// Both forms driven from the keyboard alone: the About box's keys, the main form's focus chain
// in both directions, buttons pressed by Space, Return and accelerators, Ctrl+G.

#include "MondelFixture.h"
#include "app/RuntimeRandom.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/SpeedButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

class Keyboard : public MondelFixture {
protected:
    void SetUp() override
    {
        CreateForms();
        RuntimeRandom().SetSeed(12345);
        ShowMainForm();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void TearDown() override { Form->hide(); }

    // Presses Key where the focus is, as the keyboard would.
    static void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    }
    static std::string FocusName()
    {
        return QApplication::focusWidget()->objectName().toStdString();
    }

    // Shows the About box as its button does and hands it to Act once it is up; returns
    // whether the box was closed by then.
    bool ShowAboutAnd(const std::function<void()>& Act)
    {
        bool FocusOnOK = false;
        QTimer::singleShot(0, About.get(), [&] {
            FocusOnOK = About->focusWidget() == About->BButOK;
            Act();
        });
        Form->BButAboutClick(Form->BButAbout);
        EXPECT_TRUE(FocusOnOK) << "OK has the focus when the box opens";
        return !About->isVisible();
    }
};

TEST_F(Keyboard, TheAboutBoxClosesOnReturnAndOnEscape)
{
    const auto Key = [this](Qt::Key K) {
        return [this, K] { QTest::keyClick(About->focusWidget(), K); };
    };
    EXPECT_TRUE(ShowAboutAnd(Key(Qt::Key_Return)));
    EXPECT_TRUE(ShowAboutAnd(Key(Qt::Key_Escape)));
    EXPECT_TRUE(ShowAboutAnd(Key(Qt::Key_Space)));
    // Escape closes it wherever the focus stands.
    EXPECT_TRUE(ShowAboutAnd([this] { QTest::keyClick(About.get(), Qt::Key_Escape); }));
}

TEST_F(Keyboard, TabAndShiftTabGoThroughEveryFocusableControlBothWays)
{
    Form->BButExit->setFocus(Qt::TabFocusReason);
    std::vector<std::string> Forward, Backward;
    for (int I = 0; I < 5; ++I) {
        Press(Qt::Key_Tab);
        Forward.push_back(FocusName());
    }
    for (int I = 0; I < 5; ++I) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Backward.push_back(FocusName());
    }
    // Compare is disabled until the last stage; the memo takes the focus only by a click.
    EXPECT_EQ(Forward, (std::vector<std::string>{"BButNext", "BButReset", "BButAbout", "NIOZoom",
                                                 "BButExit"}));
    EXPECT_EQ(Backward, (std::vector<std::string>{"NIOZoom", "BButAbout", "BButReset", "BButNext",
                                                  "BButExit"}));
    EXPECT_FALSE(Form->NIOZoom->CaretOn()) << "the read-only zoom box shows no caret";
}

TEST_F(Keyboard, SpaceAndReturnWalkEveryStageAndCompare)
{
    ASSERT_EQ(FocusName(), "BButNext") << "the walkthrough's step has the focus first";
    for (int I = 1; I <= 5; ++I) {
        Press(I % 2 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_EQ(Form->Stage(), I);
    }
    EXPECT_TRUE(Form->BButCompare->isEnabled());
    ASSERT_EQ(FocusName(), "BButCompare") << "the focus goes on to Compare with the last step";
    Press(Qt::Key_Return);
    EXPECT_FALSE(Form->ShowPCs());
    Press(Qt::Key_Space);
    EXPECT_TRUE(Form->ShowPCs());
    Form->BButReset->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    EXPECT_EQ(Form->Stage(), 0);
}

TEST_F(Keyboard, AMarkedLetterInACaptionPressesItsButtonWithAlt)
{
    Form->BButNext->SetCaption(QStringLiteral("&Next"));
    Form->BButExit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form.get(), Qt::Key_N, Qt::AltModifier);
    // The button shows itself pressed for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form->Stage() == 1; }, 1000));
    EXPECT_EQ(FocusName(), "BButExit") << "an accelerator leaves the focus where it was";
    // Captions without a mark have no accelerator.
    QTest::keyClick(Form.get(), Qt::Key_R, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(Form->Stage(), 1);
}

TEST_F(Keyboard, CtrlGJumpsFromWhereverTheFocusIs)
{
    for (TSpeedButton* Focus : {Form->BButExit, Form->BButAbout}) {
        Form->SBButResetClick(Form->BButReset);
        Focus->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Form->Stage(), 5);
    }
    Form->SBButResetClick(Form->BButReset);
    Form->NIOZoom->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Form->Stage(), 5);
}

TEST_F(Keyboard, AClickLeavesTheFocusWhereItWas)
{
    Form->NIOZoom->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(Form->BButNext, Qt::LeftButton);
    EXPECT_EQ(Form->Stage(), 1);
    EXPECT_EQ(FocusName(), "NIOZoom");
}

} // namespace
