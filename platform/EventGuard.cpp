#include "platform/EventGuard.h"

#include "common/Exceptions.h"

#include <cstdio>
#include <string_view>

namespace {

TExceptionHandler& Handler()
{
    static TExceptionHandler Instance;
    return Instance;
}

void Report(std::string_view Message) noexcept
{
    try {
        const std::string Text(Message);
        if (Handler())
            Handler()(Text);
        else
            std::fprintf(stderr, "%s\n", Text.c_str());
    } catch (...) {
        // The handler itself failed (no memory for the message, say).
        std::fputs("Exception in the exception handler\n", stderr);
    }
}

} // namespace

void SetExceptionHandler(TExceptionHandler NewHandler)
{
    Handler() = std::move(NewHandler);
}

void HandleException(const std::exception& E) noexcept
{
    if (const auto* Ours = dynamic_cast<const Exception*>(&E))
        Report(Ours->Message());
    else
        Report(E.what());
}

void HandleCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& E) {
        HandleException(E);
    } catch (...) {
        Report("Unknown exception");
    }
}
