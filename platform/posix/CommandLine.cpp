#include "platform/posix/CommandLine.h"

#include "common/Windows1252.h"
#include "platform/OsServices.h"

#include <cwchar>
#include <locale.h>
#include <string_view>

namespace os::posix {
namespace {

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string& Params)
{
    std::vector<std::string> Arguments;
    std::size_t I = 0;
    const std::size_t N = Params.size();
    while (true) {
        while (I < N && IsBlank(Params[I]))
            ++I;
        if (I >= N)
            break;
        std::string Argument;
        bool Quoted = false;
        while (I < N && (Quoted || !IsBlank(Params[I]))) {
            if (Params[I] == '\\') {
                std::size_t Slashes = 0;
                while (I < N && Params[I] == '\\') {
                    ++Slashes;
                    ++I;
                }
                if (I < N && Params[I] == '"') {
                    Argument.append(Slashes / 2, '\\');
                    if (Slashes % 2 == 1) {
                        Argument += '"';
                        ++I;
                    }
                } else {
                    Argument.append(Slashes, '\\');
                }
            } else if (Params[I] == '"') {
                if (Quoted && I + 1 < N && Params[I + 1] == '"') {
                    Argument += '"';
                    I += 2;
                } else {
                    Quoted = !Quoted;
                    ++I;
                }
            } else {
                Argument += Params[I++];
            }
        }
        Arguments.push_back(std::move(Argument));
    }
    return Arguments;
}

} // namespace os::posix

// Decoded in the encoding the environment names (LC_ALL, LC_CTYPE, LANG), whatever locale the
// process itself has set; without such a locale, in the current one.
std::string os::CommandLineArgument(const char* Argument)
{
    const std::string_view Bytes(Argument);
    const locale_t Environment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    const locale_t Previous = Environment ? uselocale(Environment) : static_cast<locale_t>(0);
    std::string Result;
    std::mbstate_t State{};
    for (std::size_t I = 0; I < Bytes.size();) {
        wchar_t Ch = 0;
        const std::size_t Used = std::mbrtowc(&Ch, Bytes.data() + I, Bytes.size() - I, &State);
        if (Used == static_cast<std::size_t>(-1) || Used == static_cast<std::size_t>(-2)) {
            Result += Bytes[I++];
            State = {};
            continue;
        }
        Result += static_cast<char>(UnicodeToWindows1252(static_cast<char32_t>(Ch)).value_or('?'));
        I += Used;
    }
    if (Environment) {
        uselocale(Previous);
        freelocale(Environment);
    }
    return Result;
}
