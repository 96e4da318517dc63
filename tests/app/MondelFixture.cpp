/*
 * Builds the two forms with a host link whose halt and terminate calls cannot end the test
 * process, and sets the global form pointers as the program does. WriteItl has to come before
 * CreateForms, and CreateForms before ShowMainForm.
 */
#include "MondelFixture.h"

#include "localization/FormTranslate.h"

#include <QCoreApplication>
#include <QTimer>

#include <fstream>

// The body runs before the members are destroyed, so the globals never point at deleted forms.
MondelFixture::~MondelFixture()
{
    FrmAbout = nullptr;
    FrmMondel = nullptr;
}

std::string MondelFixture::ExePath() const
{
    return (Dir.path() + QStringLiteral("/mondel-test-%1").arg(QCoreApplication::applicationPid()))
        .toStdString();
}

void MondelFixture::WriteItl(const std::string& Text) const
{
    std::ofstream(ExePath() + ".itl", std::ios::binary) << Text;
}

void MondelFixture::CreateForms()
{
    TDemonApplication App;
    App.ExeName = ExePath();
    App.Title = "mondel-test";
    App.Terminate = [] {};
    App.TranslateComponent = [](TComponent* Owner, TLexicor2000& Translator) {
        TranslateComponent(Translator, Owner);
    };
    App.Halt = [this](int Code) { HaltCode = Code; };
    Form = std::make_unique<TFrmMondel>(nullptr, std::move(App));
    FrmMondel = Form.get();
    About = std::make_unique<TFrmAbout>(nullptr);
    FrmAbout = About.get();
}

void MondelFixture::ShowMainForm()
{
    // Queued before show(), which blocks in the modal box until this call closes it.
    QTimer::singleShot(0, About.get(), [this] { About->Close(); });
    Form->show();
}
