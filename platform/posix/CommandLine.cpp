#include "platform/posix/CommandLine.h"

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
