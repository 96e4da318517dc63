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

#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// argv as Qt leaves it, without the options Qt took for itself.
TDemonApplication DemonApplicationOf(TApplication& App, int argc, char** argv)
{
    TDemonApplication Demon;
    Demon.ExeName = App.ExeName();
    for (int I = 1; I < argc; ++I)
        Demon.Arguments.push_back(os::CommandLineArgument(argv[I]));
    Demon.Title = App.Title;
    Demon.Terminate = [&App] { App.Terminate(); };
    Demon.TranslateComponent = [](TComponent* Owner, TLexicor2000& Translator) {
        TranslateComponent(Translator, Owner);
    };
    Demon.HandleException = [](const std::exception& E) { HandleException(E); };
    // A quit that arrived during one of the component's own sends is carried out as soon as the
    // event loop runs again, not with the next message.
    Demon.Post = [&App](std::function<void()> F) { QTimer::singleShot(0, &App, std::move(F)); };
    // A second copy leaves at once, before any window of it appears.
    Demon.Halt = [](int ExitCode) {
        std::fflush(nullptr);
        std::_Exit(ExitCode);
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
        FrmMondel = new TFrmMondel(&App, DemonApplicationOf(App, argc, argv));
        App.SetMainForm(FrmMondel);
        FrmAbout = new TFrmAbout(&App);
    } catch (const Exception& E) {
        App.ShowException(E.Message());
        return 1;
    }
    return App.Run();
}
