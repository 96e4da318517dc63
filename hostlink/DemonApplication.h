#pragma once
// What the host-link component needs from the application that owns it. The program fills it
// from its real command line and application object; tests fill it with their own values.

#include "hostlink/TimeStamp.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TComponent;
class TLexicor2000;

struct TDemonApplication {
    // The executable's full path (parameter 0).
    std::string ExeName;
    // The command-line arguments after the executable, in order.
    std::vector<std::string> Arguments;
    // The application title, under which a second copy asks the host for the first.
    std::string Title;
    // The user's choices on the command line; when set they replace the owner's design-time
    // values of these properties.
    std::optional<bool> UseKorvanServer;
    std::optional<bool> AutoCreateItlFile;
    std::optional<bool> MultiStart;
    // When set, the translation file read instead of the one beside the executable or the
    // host's (an empty name reads none).
    std::optional<std::string> ItlFile;
    // Asks the application to leave its event loop; called when the component is destroyed.
    std::function<void()> Terminate;
    // Translates the owner's design-time texts (the form walk lives with the forms).
    std::function<void(TComponent* Owner, TLexicor2000& Translator)> TranslateComponent;
    // A second copy that no host answered sends its parameters to the first copy's message
    // window itself, as the host would have, so the first comes to the front. Unset: it ends
    // without a message.
    bool ForwardWithoutHost = false;
    // Ends the process at once with this exit code; when it returns (as in tests), the
    // component stops its start-up work there. Unset: std::exit.
    std::function<void(int ExitCode)> Halt;
    // Where time stamps come from. Unset: the local clock.
    TTimeStampClock Clock;
    // Runs a function later from the event loop; used to free the component after a quit
    // request that arrived while one of its own sends was still waiting.
    std::function<void(std::function<void()>)> Post;
    // Shows an exception raised by an event handler while a message was being handled.
    // Unset: it propagates into the event loop.
    std::function<void(const std::exception&)> HandleException;
};
