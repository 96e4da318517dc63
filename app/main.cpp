// Program start: the command line is read first, so --help, --version and a misused option
// answer without a display and without touching the message directory; then the runtime's
// generator is seeded from the clock, the main form is created (its host link translates it
// and keeps the program to one running copy), then the About box, and the message loop runs
// until the main form closes.

#include "app/AboutBox.h"
#include "app/BuildInfo.h"
#include "app/LanguageChoice.h"
#include "app/LinkFailures.h"
#include "app/Mondelfrm.h"
#include "app/ProgramOptions.h"
#include "app/RuntimeRandom.h"
#include "app/StagePictures.h"
#include "common/Exceptions.h"
#include "localization/FormTranslate.h"
#include "platform/EventGuard.h"
#include "platform/OsQtPump.h"
#include "platform/OsServices.h"
#include "platform/forms/Application.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Exit code for a misused option, as command-line tools use it.
constexpr int UsageError = 2;

// Argc and Argv as Qt leaves them: the parameters without the switches Qt took for itself.
TDemonApplication DemonApplicationOf(TApplication& App, const TProgramOptions& Options, int Argc,
                                     char** Argv)
{
    TDemonApplication Demon;
    Demon.ExeName = App.ExeName();
    for (int I = 1; I < Argc; ++I)
        Demon.Arguments.push_back(os::CommandLineArgument(Argv[I]));
    Demon.Title = App.Title;
    // Pictures are rendered beside a running copy, not handed over to it.
    if (Options.RenderStagesDir)
        Demon.MultiStart = true;
    if (Options.Host)
        Demon.UseKorvanServer = true;
    if (Options.WriteTranslationTemplate)
        Demon.AutoCreateItlFile = true;
    // Through a viewer the viewer supplies the translation, unless the user named a language.
    if (!Options.Host || Options.Language) {
        const TLanguageChoice Choice =
            ChooseTranslation({Demon.ExeName, Options.Language, [](const char* Name) {
                                   return static_cast<const char*>(std::getenv(Name));
                               }});
        if (!Choice.Note.empty())
            std::fprintf(stderr, "mondel: %s\n", Choice.Note.c_str());
        Demon.ItlFile = Choice.File;
    }
    Demon.Terminate = [&App] { App.Terminate(); };
    Demon.TranslateComponent = [](TComponent* Owner, TLexicor2000& Translator) {
        TranslateComponent(Translator, Owner);
    };
    Demon.HandleException = [](const std::exception& E) { HandleException(E); };
    Demon.ForwardWithoutHost = true;
    // A quit that arrived during one of the component's own sends is carried out as soon as the
    // event loop runs again, not with the next message.
    Demon.Post = [&App](std::function<void()> F) { QTimer::singleShot(0, &App, std::move(F)); };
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
    // A program started with no arguments at all, not even its name, still gets one for Qt.
    const std::string ProgramName = argc > 0 ? argv[0] : "mondel";
    const TParsedCommandLine Command =
        ParseCommandLine(std::vector<std::string>(argv + (argc > 0), argv + argc));
    const TProgramOptions& Options = Command.Options;
    if (!Command.Error.empty()) {
        std::fprintf(stderr, "mondel: %s\nTry \"mondel --help\".\n", Command.Error.c_str());
        return UsageError;
    }
    if (Options.Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (Options.Version) {
        std::puts(VersionText().c_str());
        return 0;
    }

    // Qt reads its own switches (-platform, -display, ...) from the parameters; the program's
    // options are not shown to it.
    std::vector<std::string> QtArguments{ProgramName};
    QtArguments.insert(QtArguments.end(), Options.Parameters.begin(), Options.Parameters.end());
    std::vector<char*> QtArgv;
    for (std::string& Argument : QtArguments)
        QtArgv.push_back(Argument.data());
    QtArgv.push_back(nullptr);
    int QtArgc = static_cast<int>(QtArguments.size());

    // The pictures need no display and show no window.
    if (Options.RenderStagesDir)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(QtArgc, QtArgv.data());
    TApplication::setDesktopFileName(QStringLiteral(MONDEL_APP_ID));
    RuntimeRandom().Randomize();
    RuntimeRandom().FixSeed(Options.Seed);
    InstallOsMessagePump(&App);
    try {
        FrmMondel = new TFrmMondel(&App, DemonApplicationOf(App, Options, QtArgc, QtArgv.data()));
        App.SetMainForm(FrmMondel);
        FrmAbout = new TFrmAbout(&App);
        ReportLinkFailures(*FrmAbout);
        if (Options.RenderStagesDir) {
            const std::string Error = RenderStages(*FrmMondel, *Options.RenderStagesDir);
            if (!Error.empty())
                std::fprintf(stderr, "mondel: %s\n", Error.c_str());
            return Error.empty() ? 0 : 1;
        }
    } catch (const Exception& E) {
        std::fprintf(stderr, "mondel: %s\n", E.Message().c_str());
        App.ShowException(E.Message());
        return 1;
    }
    return App.Run();
}
