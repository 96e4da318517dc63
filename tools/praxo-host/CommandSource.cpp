#include "tools/praxo-host/CommandSource.h"

#include <iostream>
#include <thread>

TCommandSource::TCommandSource(std::string CommandFile) : FCommandFile(std::move(CommandFile))
{
    // Detached: it may sit in a read until the process ends.
    std::thread([this] { ReadStandardInput(); }).detach();
}

void TCommandSource::ReadStandardInput()
{
    for (std::string Line; std::getline(std::cin, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        const std::lock_guard<std::mutex> Guard(FLock);
        FStdinLines.push_back(std::move(Line));
    }
}

void TCommandSource::ReadCommandFile(std::vector<std::string>& Into)
{
    if (FCommandFile.empty())
        return;
    std::ifstream In(FCommandFile, std::ios::binary);
    if (!In || !In.seekg(FFileOffset))
        return;
    std::string Pending;
    for (char C; In.get(C);) {
        if (C != '\n') {
            Pending += C;
            continue;
        }
        // A line counts only once its line break is there; a half-written one waits.
        FFileOffset += static_cast<std::streamoff>(Pending.size()) + 1;
        if (!Pending.empty() && Pending.back() == '\r')
            Pending.pop_back();
        Into.push_back(std::move(Pending));
        Pending.clear();
    }
}

std::vector<std::string> TCommandSource::Take()
{
    std::vector<std::string> Lines;
    {
        const std::lock_guard<std::mutex> Guard(FLock);
        Lines.assign(FStdinLines.begin(), FStdinLines.end());
        FStdinLines.clear();
    }
    ReadCommandFile(Lines);
    return Lines;
}
