#pragma once
// Where Qt calls our code (event overrides of our controls, slots our wrappers connect, timer
// ticks), that code runs inside GuardedCall. Qt's frames are not built for exceptions passing
// through them (they leak or leave Qt's state half-updated), so an exception stops at the
// boundary and goes to the program's one exception handler; the program then goes on.

#include <exception>
#include <functional>
#include <string>
#include <utility>

using TExceptionHandler = std::function<void(const std::string& Message)>;

// The application object installs its handler; without one, messages go to standard error.
void SetExceptionHandler(TExceptionHandler Handler);

// Hands an exception's message to the handler.
void HandleException(const std::exception& E) noexcept;
// The same for the exception being handled, whatever its type; only inside a catch block.
void HandleCurrentException() noexcept;

template <class F> void GuardedCall(F&& Fn) noexcept
{
    try {
        std::forward<F>(Fn)();
    } catch (...) {
        HandleCurrentException();
    }
}
