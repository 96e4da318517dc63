#include "tools/praxo-host/HostOptions.h"

#include <charconv>

namespace {

bool SplitPair(const std::string& Text, std::map<std::string, std::string>& Into)
{
    const std::size_t Equals = Text.find('=');
    if (Equals == std::string::npos)
        return false;
    Into[Text.substr(0, Equals)] = Text.substr(Equals + 1);
    return true;
}

template <typename T> bool ParseNumber(const std::string& Text, T& Value)
{
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

} // namespace

const char* HostUsage()
{
    return "usage: praxo-host --handle TEXT --dir DIRECTORY [--text REQUEST=ANSWER]...\n"
           "                  [--value NAME=VALUE]... [--log FILE] [--commands FILE]\n"
           "                  [--die-on CODE] [--stall-on CODE] [--stall-ms MS]\n";
}

std::optional<THostOptions> ParseHostOptions(const std::vector<std::string>& Arguments,
                                             std::string& Error)
{
    THostOptions Options;
    bool HaveHandle = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Name = Arguments[I];
        if (I + 1 >= Arguments.size()) {
            Error = Name + " needs a value";
            return std::nullopt;
        }
        const std::string& Value = Arguments[++I];
        bool Ok = true;
        if (Name == "--handle") {
            Options.HandleText = Value;
            HaveHandle = true;
        } else if (Name == "--dir") {
            Options.Directory = Value;
        } else if (Name == "--text") {
            Ok = SplitPair(Value, Options.Texts);
        } else if (Name == "--value") {
            Ok = SplitPair(Value, Options.Values);
        } else if (Name == "--log") {
            Options.LogFile = Value;
        } else if (Name == "--commands") {
            Options.CommandFile = Value;
        } else if (Name == "--die-on" || Name == "--stall-on") {
            std::int32_t Code = 0;
            Ok = ParseNumber(Value, Code);
            (Name == "--die-on" ? Options.DieOn : Options.StallOn) = Code;
        } else if (Name == "--stall-ms") {
            long long Ms = 0;
            Ok = ParseNumber(Value, Ms) && Ms >= 0;
            Options.StallTime = std::chrono::milliseconds(Ms);
        } else {
            Error = "unknown option " + Name;
            return std::nullopt;
        }
        if (!Ok) {
            Error = "bad value for " + Name + ": " + Value;
            return std::nullopt;
        }
    }
    if (!HaveHandle || Options.Directory.empty()) {
        Error = "--handle and --dir are required";
        return std::nullopt;
    }
    return Options;
}
