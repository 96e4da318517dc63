#pragma once
// The reference host's command line.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct THostOptions {
    // Ends the host's window names; a client finds it with "/serverhandle=" and this text.
    std::string HandleText;
    // The files served for 4103; nothing outside it is ever read.
    std::string Directory;
    // Answers for 4105 (by request text) and 4106 (by value name); others get "".
    std::map<std::string, std::string> Texts;
    std::map<std::string, std::string> Values;
    // Where the conversation is printed ("" = standard output).
    std::string LogFile;
    // A file whose appended lines are read as commands, besides standard input.
    std::string CommandFile;
    // Fault injection for tests: end the process without answering a request of this code,
    // or wait this long before answering it.
    std::optional<std::int32_t> DieOn;
    std::optional<std::int32_t> StallOn;
    std::chrono::milliseconds StallTime{10000};
};

// Reads argv; on a mistake returns no value and sets Error to the reason.
std::optional<THostOptions> ParseHostOptions(const std::vector<std::string>& Arguments,
                                             std::string& Error);

// The usage text printed on a mistake.
const char* HostUsage();
