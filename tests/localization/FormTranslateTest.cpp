// Walking a form: marked texts replaced through Qt properties, ownership followed, names kept.

#include "localization/FormTranslate.h"

#include "localization/Lexicor2000.h"
#include "platform/gui/CodePage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One collection item (like a status-bar panel).
class TPanelItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER FText)

public:
    // Handing Parent to QObject makes the control delete the item, so tests never free it. The
    // MEMBER property reads and writes FText directly.
    explicit TPanelItem(QString Text, QObject* Parent) : QObject(Parent), FText(std::move(Text)) {}
    QString FText;
};

// A sub-object that is neither a collection nor a string list: never descended into.
class TSubObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER FCaption)

public:
    // The text is marked and its key is in the loaded table, so a walk that did descend here would
    // turn it into "Close" and be noticed.
    QString FCaption = QStringLiteral("LX_Exit");
};

// A control of ours: QWidget and component, with one property of every kind the walk meets.
class TProbeControl : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName WRITE SetNameText)
    Q_PROPERTY(QString Caption MEMBER FCaption)
    Q_PROPERTY(QString Hint MEMBER FHint)
    Q_PROPERTY(QString Fixed READ GetFixed)
    Q_PROPERTY(int Count MEMBER FCount)
    Q_PROPERTY(QStringList Lines READ GetLines WRITE SetLines)
    Q_PROPERTY(QList<QObject*> Panels READ GetPanels)
    Q_PROPERTY(QObject* Sub READ GetSub)

public:
    // Only the component owner is set here. The QWidget side starts without a parent, since
    // ownership and widget parenthood are two separate relations.
    explicit TProbeControl(TComponent* AOwner) : TComponent(AOwner) {}

    // Name is readable, writable and text, just like Caption, so the kind of property alone does
    // not exempt it from translation.
    QString GetName() const { return FromCp1252(Name()); }
    void SetNameText(const QString& V) { SetName(ToCp1252(V)); }
    // There is no WRITE function, so the walk meets a marked text that it cannot store back.
    QString GetFixed() const { return QStringLiteral("LX_Exit"); }
    QStringList GetLines() const { return FLines; }
    // Counts only writes made through the property. Tests fill FLines directly, which leaves the
    // counter alone.
    void SetLines(const QStringList& V)
    {
        FLines = V;
        ++LinesWrites;
    }
    QList<QObject*> GetPanels() const { return FPanels; }
    // Points at a member held by value, so the pointer is valid only as long as the control and
    // must not be deleted.
    QObject* GetSub() { return &FSub; }

    QString FCaption;
    QString FHint;
    int FCount = 0;
    QStringList FLines;
    QList<QObject*> FPanels;
    TSubObject FSub;
    int LinesWrites = 0;
};

// A standard Qt control as the forms wrap it.
class TProbeButton : public QPushButton, public TComponent {
    Q_OBJECT

public:
    explicit TProbeButton(TComponent* AOwner) : TComponent(AOwner) {}
};

// The root of the walk, without an owner. Bases are destroyed in reverse order, so the TComponent
// side goes first and frees the owned controls; each leaves its parent widget's child list as it
// dies, and ~QWidget finds none of them to delete again.
class TProbeForm : public QWidget, public TComponent {
    Q_OBJECT

public:
    TProbeForm() : TComponent(nullptr) {}
};

// A non-visual component: no QObject side, but what it owns is still walked.
class TPlainComponent : public TComponent {
public:
    using TComponent::TComponent;
};

// Each test gets a newly built tree: Form owns Control, Button and a plain holder, and the holder
// owns Nested.
class FormTranslate : public testing::Test {
protected:
    // Qt needs a QApplication before the first QWidget is constructed. This runs before any
    // fixture object, and so before the member Form.
    static void SetUpTestSuite()
    {
        // QApplication keeps a reference to the count and the pointer to the arguments for its
        // whole life, so these must outlast this function.
        static int Argc = 1;
        static char Arg0[] = "test";
        static char* Argv[] = {Arg0, nullptr};
        if (!QApplication::instance())
            new QApplication(Argc, Argv);
    }

    FormTranslate()
    {
        // The text holds Windows-1252 bytes. The literal is split after \xDF because a hex escape
        // takes every hex digit that follows and would swallow the "e" of "erung".
        std::istringstream In("[Exit]=Close|$$[Next]=Weiter|$$[Principal Components]="
                              "Hauptkomponenten|$$[Zoom]=Vergr\xF6\xDF"
                              "erung|$$[Panel]=Feld|$$[Line]=Zeile|$$");
        L.LoadFromStream(In);
        Form.setWindowTitle(QStringLiteral("LX_Principal Components"));
        Control = new TProbeControl(&Form);
        // The constructor set the owner; this sets the widget parent. The walk needs only the
        // first.
        Control->setParent(&Form);
        Control->SetName("LX_Exit");
        Control->setObjectName("LX_Exit");
        Control->FCaption = QStringLiteral("LX_Exit");
        Control->FHint = QStringLiteral("lx_Exit");
        // Four cases in one list: marked with a known key, a known key without the mark, marked
        // with an unknown key, and marked with a translation outside ASCII. The unknown one is
        // expected to lose just its prefix.
        Control->FLines = {QStringLiteral("LX_Line"), QStringLiteral("Exit"),
                           QStringLiteral("LX_Missing line"), QStringLiteral("LX_Zoom")};
        Control->FPanels = {new TPanelItem(QStringLiteral("LX_Panel"), Control),
                            new TPanelItem(QStringLiteral("Panel"), Control)};
        Button = new TProbeButton(&Form);
        Button->setText(QStringLiteral("LX_Next"));
        Button->setToolTip(QStringLiteral("LX_Zoom"));
        // Nested can be reached only through this holder, so it stays untranslated if the walk
        // stops at components that are not QObjects.
        auto* Holder = new TPlainComponent(&Form);
        Nested = new TProbeButton(Holder);
        Nested->setText(QStringLiteral("LX_Exit"));
    }

    TLexicor2000 L{""};
    TProbeForm Form;
    // These three point into the tree that Form owns and are not deleted here.
    TProbeControl* Control;
    TProbeButton* Button;
    TProbeButton* Nested;
};

TEST_F(FormTranslate, MarkedTextsOfEveryKindAreReplaced)
{
    TranslateComponent(L, &Form);
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Hauptkomponenten"));
    EXPECT_EQ(Control->FCaption, QStringLiteral("Close"));
    EXPECT_EQ(Control->FHint, QStringLiteral("lx_Exit")); // the prefix is compared with letter case
    EXPECT_EQ(Control->FLines,
              (QStringList{QStringLiteral("Zeile"), QStringLiteral("Exit"),
                           QStringLiteral("Missing line"), QString::fromUtf8("Vergrößerung")}));
    EXPECT_EQ(static_cast<TPanelItem*>(Control->FPanels[0])->FText, QStringLiteral("Feld"));
    EXPECT_EQ(static_cast<TPanelItem*>(Control->FPanels[1])->FText, QStringLiteral("Panel"));
    // Other objects are not descended into.
    EXPECT_EQ(Control->FSub.FCaption, QStringLiteral("LX_Exit"));
    EXPECT_EQ(Button->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(Button->toolTip(), QString::fromUtf8("Vergrößerung"));
    // Owned through a component without a QObject side.
    EXPECT_EQ(Nested->text(), QStringLiteral("Close"));
}

TEST_F(FormTranslate, NamesAreNeverChanged)
{
    TranslateComponent(L, &Form);
    EXPECT_EQ(Control->Name(), "LX_Exit");
    EXPECT_EQ(Control->objectName(), QStringLiteral("LX_Exit"));
}

TEST_F(FormTranslate, WalkFollowsOwnershipNotParenthood)
{
    // Declared in the test body, so it is destroyed before the fixture's Form. It frees Foreign,
    // which then drops out of Form's children.
    TProbeForm Other;
    auto* Foreign = new TProbeButton(&Other);
    Foreign->setParent(&Form); // drawn on this form, owned by the other
    Foreign->setText(QStringLiteral("LX_Exit"));
    TranslateComponent(L, &Form);
    EXPECT_EQ(Foreign->text(), QStringLiteral("LX_Exit"));
}

TEST_F(FormTranslate, TwiceIsTheSameAsOnce)
{
    TranslateComponent(L, &Form);
    // Captures by reference and reads the controls anew at each call, so the same lambda serves
    // before and after the second pass.
    const auto Snapshot = [&] {
        return QStringList{
            Form.windowTitle(), Control->FCaption, Control->FLines.join(QLatin1Char('|')),
            Button->text(),     Button->toolTip(), Nested->text()};
    };
    const QStringList Once = Snapshot();
    // Taken after the first pass, which has already written the list. Only a further write would
    // raise it.
    const int Writes = Control->LinesWrites;
    TranslateComponent(L, &Form);
    EXPECT_EQ(Snapshot(), Once);
    EXPECT_EQ(Control->LinesWrites, Writes); // nothing marked is left, so nothing is written
}

TEST_F(FormTranslate, VetoedObjectKeepsItsTextsButWhatItOwnsIsWalked)
{
    // Owned by Button but given no widget parent, so it is reached through Button's components
    // even though Button itself is refused.
    auto* Child = new TProbeButton(Button);
    Child->setText(QStringLiteral("LX_Exit"));
    // Collects each object the translator asks about. The plain holder cannot appear because it
    // has no QObject side, and the sub-object is absent because the walk does not enter it.
    std::vector<QObject*> Asked;
    L.OnTranslateObject = [&](TObject* Sender, QObject* Instance, bool& DoTranslate) {
        EXPECT_EQ(Sender, &L);
        Asked.push_back(Instance);
        if (Instance == static_cast<QObject*>(Button))
            DoTranslate = false;
    };
    TranslateComponent(L, &Form);
    EXPECT_EQ(Button->text(), QStringLiteral("LX_Next"));
    EXPECT_EQ(Button->toolTip(), QStringLiteral("LX_Zoom"));
    EXPECT_EQ(Child->text(), QStringLiteral("Close"));
    EXPECT_EQ(Control->FCaption, QStringLiteral("Close"));
    // The form, the control, its two collection items, the button, its child, the nested one.
    EXPECT_EQ(Asked.size(), 7u);
}

TEST_F(FormTranslate, MissingKeysAreRecordedInWalkOrderLinesLastFirst)
{
    // Must be on before the walk, as missing keys are recorded only then. The new Lines also
    // remove "LX_Missing line", which would otherwise be recorded too.
    L.SetAutoCreateItlFile(true);
    Control->FLines = {QStringLiteral("LX_First"), QStringLiteral("LX_Second")};
    Button->setText(QStringLiteral("LX_Third"));
    TranslateComponent(L, &Form);
    EXPECT_EQ(
        L.MissingEntries(),
        (std::vector<std::string>{"[Second]=Second|$$", "[First]=First|$$", "[Third]=Third|$$"}));
    // Switched off again because the translator writes its skeleton file when freed with this
    // setting on.
    L.SetAutoCreateItlFile(false);
}

TEST_F(FormTranslate, PrefixIsTheTranslators)
{
    // With "@" as the prefix, "@Next" is looked up as "Next", while "LX_Next" counts as plain text
    // and stays whole.
    L.SetKeyPrefix("@");
    Control->FCaption = QStringLiteral("@Next");
    TranslateComponent(L, &Form);
    EXPECT_EQ(Control->FCaption, QStringLiteral("Weiter"));
    EXPECT_EQ(Button->text(), QStringLiteral("LX_Next"));
}

TEST(BeginsWith, ComparesThePrefixExactly)
{
    // The edges are a text equal to the prefix, an empty prefix, which fits every text, and a text
    // shorter than the prefix, which must fail without reading past its end.
    EXPECT_TRUE(BeginsWith("LX_Exit", "LX_"));
    EXPECT_TRUE(BeginsWith("LX_", "LX_"));
    EXPECT_TRUE(BeginsWith("anything", ""));
    EXPECT_FALSE(BeginsWith("lx_Exit", "LX_"));
    EXPECT_FALSE(BeginsWith("LX", "LX_"));
    EXPECT_FALSE(BeginsWith(" LX_Exit", "LX_"));
}

} // namespace

#include "FormTranslateTest.moc"
