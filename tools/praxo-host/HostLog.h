#pragma once
// The host's conversation log: one line per event, flushed at once so a watcher sees it.

#include <cstdio>
#include <string>
#include <string_view>

class THostLog {
public:
    // "" writes to standard output.
    explicit THostLog(const std::string& File);
    ~THostLog();
    THostLog(const THostLog&) = delete;
    THostLog& operator=(const THostLog&) = delete;

    bool Ok() const { return FOut != nullptr; }
    void Line(const std::string& Text);

private:
    std::FILE* FOut = nullptr;
    bool FOwned = false;
};

// Text in double quotes, with quotes, backslashes and control bytes written as \xNN, so one
// value never spans lines or fields.
std::string Quoted(std::string_view Text);
