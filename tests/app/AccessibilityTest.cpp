// The main form and the About box as a screen reader sees them, read through Qt's
// accessibility interfaces.

#include "MondelFixture.h"
#include "app/RuntimeRandom.h"
#include "chart3d/ZYL_Rot3D.h"
#include "components/ZYL_urllab.h"
#include "numio/ZYL_NumIO.h"
#include "platform/forms/Memo.h"
#include "platform/forms/SpeedButton.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TSeen {
    QAccessible::Role Role;
    QString Name, Value, Description;
};

// A widget without an interface gives NoRole and empty texts, so the test fails on an expectation
// instead of a null pointer.
TSeen Seen(QWidget* Widget)
{
    QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Widget);
    if (!A)
        return {QAccessible::NoRole, {}, {}, {}};
    return {A->role(), A->text(QAccessible::Name), A->text(QAccessible::Value),
            A->text(QAccessible::Description)};
}

class Accessibility : public MondelFixture {
protected:
    void SetUp() override
    {
        CreateForms();
        // Seeded before the form is shown and activated, so what it draws from RuntimeRandom is
        // the same in each run.
        RuntimeRandom().SetSeed(12345);
        ShowMainForm();
        Form->FormActivate(Form.get());
    }
    void TearDown() override { Form->hide(); }
};

// Walks from the first stage to the last: two steps lead to stage 3, whose text names the first
// principal axis, and three more to stage 6, where Compare switches between the two sets of axes.
TEST_F(Accessibility, TheChartDescribesTheStageItShows)
{
    TSeen Chart = Seen(Form->Rot3D1);
    EXPECT_EQ(Chart.Role, QAccessible::Chart);
    EXPECT_EQ(Chart.Name, QStringLiteral("Chart"));
    EXPECT_TRUE(Chart.Description.startsWith(QStringLiteral("Stage 1 of 6")))
        << Chart.Description.toStdString();
    Form->SBButNextClick(Form->BButNext);
    Form->SBButNextClick(Form->BButNext);
    EXPECT_TRUE(Seen(Form->Rot3D1).Description.contains(QStringLiteral("first principal axis")));
    Form->SBButNextClick(Form->BButNext);
    Form->SBButNextClick(Form->BButNext);
    Form->SBButNextClick(Form->BButNext);
    // Kept in a variable, because pressing Compare changes the description that the chart gives.
    const QString PrincipalAxes = Seen(Form->Rot3D1).Description;
    Form->SBButCompareClick(Form->BButCompare);
    const QString CartesianAxes = Seen(Form->Rot3D1).Description;
    EXPECT_TRUE(PrincipalAxes.contains(QStringLiteral("principal axes")));
    EXPECT_TRUE(CartesianAxes.contains(QStringLiteral("Cartesian axes")));
}

TEST_F(Accessibility, TheZoomControlIsASpinBoxWithItsValue)
{
    const TSeen Zoom = Seen(Form->NIOZoom);
    EXPECT_EQ(Zoom.Role, QAccessible::SpinBox);
    EXPECT_EQ(Zoom.Name, QStringLiteral("Zoom"));
    EXPECT_EQ(Zoom.Value, QStringLiteral("0.80"));
    QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Form->NIOZoom);
    QAccessibleValueInterface* Value = A->valueInterface();
    // An assertion, not an expectation, since the lines below dereference the pointer.
    ASSERT_NE(Value, nullptr);
    EXPECT_DOUBLE_EQ(Value->minimumValue().toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(Value->maximumValue().toDouble(), 2.0);
    EXPECT_TRUE(A->state().readOnly);
    // An assistive tool's attempt to write must leave the text at 0.80, although 1.5 lies within
    // the range of 0.2 to 2.0. SetValue, the program's own way, still works and shows up in the
    // accessible value.
    Value->setCurrentValue(1.5);
    EXPECT_EQ(Form->NIOZoom->Text(), "0.80") << "read-only for assistive tools as well";
    Form->NIOZoom->SetValue(1.2);
    EXPECT_EQ(Seen(Form->NIOZoom).Value, QStringLiteral("1.20"));
}

TEST_F(Accessibility, LinksHaveTheLinkRoleTheirAddressAndAPressAction)
{
    // A screen reader should hear the caption as the name and the address as the value, so both
    // are compared with what the label itself holds.
    for (TUrlLab* Link : {About->UrlLabZYLSuite, About->UrlLabSimulations}) {
        const TSeen L = Seen(Link);
        EXPECT_EQ(L.Role, QAccessible::Link);
        EXPECT_EQ(L.Name.toStdString(), Link->Caption());
        EXPECT_EQ(L.Value.toStdString(), Link->URL());
        EXPECT_TRUE(L.Value.startsWith(QStringLiteral("http://"))) << L.Value.toStdString();
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(Link)->state().linked);
    }
    std::string Opened;
    // Takes the place of the real shell call, so the test records the address and opens no
    // browser.
    About->UrlLabSimulations->ShellCall = [&](const std::string&, const std::string& File,
                                              const std::string&) {
        Opened = File;
        return 42;
    };
    // Goes through the accessibility action and not through a mouse event, as an assistive tool
    // would press the link.
    QAccessible::queryAccessibleInterface(About->UrlLabSimulations)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Opened, About->UrlLabSimulations->URL());
}

TEST_F(Accessibility, TheMemoAndTheButtonsAreNamed)
{
    const TSeen Memo = Seen(Form->MMExplain);
    EXPECT_EQ(Memo.Name, QStringLiteral("Explanation"));
    // Compared with the memo's own text, so the test does not depend on the wording of the
    // explanation.
    EXPECT_EQ(Memo.Value, Form->MMExplain->Text());
    EXPECT_EQ(Seen(Form->BButNext).Role, QAccessible::Button);
    EXPECT_EQ(Seen(Form->BButNext).Name, QStringLiteral("Next"));
}

} // namespace
