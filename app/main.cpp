// Program start: the runtime's generator is seeded from the clock, the main form is created
// (its host link translates it and keeps the program to one running copy), then the About
// box, and the message loop runs until the main form closes.

#include "app/AboutBox.h"
#include "app/Mondelfrm.h"
#include "app/RuntimeRandom.h"
#include "common/Exceptions.h"
#include "localization/FormTranslate.h"
#include "platform/EventGuard.h"
#include "platform/OsQtPump.h"
#include "platform/OsServices.h"
#include "platform/forms/Application.h"

#include <cstdio>
#include <cstdlib>

namespace {

TDemonApplication DemonApplicationOf(TApplication& App)
{
    TDemonApplication Demon;
    Demon.ExeName = App.ExeName();
    const QStringList Args = App.arguments();
    for (qsizetype I = 1; I < Args.size(); ++I)
        Demon.Arguments.push_back(Args[I].toLocal8Bit().toStdString());
    Demon.Title = App.Title;
    Demon.Terminate = [&App] { App.Terminate(); };
    Demon.TranslateComponent = [](TComponent* Owner, TLexicor2000& Translator) {
        TranslateComponent(Translator, Owner);
    };
    Demon.HandleException = [](const std::exception& E) { HandleException(E); };
    // A second copy leaves at once, before any window of it appears.
    Demon.Halt = [](int ExitCode) {
        std::fflush(nullptr);
        os::QuickExit(ExitCode);
    };
    return Demon;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication App(argc, argv);
    RuntimeRandom().Randomize();
    InstallOsMessagePump(&App);
    try {
        FrmMondel = new TFrmMondel(&App, DemonApplicationOf(App));
        App.SetMainForm(FrmMondel);
        FrmAbout = new TFrmAbout(&App);
    } catch (const Exception& E) {
        App.ShowException(E.Message());
        return 1;
    }
    return App.Run();
}
