#pragma once
// Command lines for the host from standard input (read on a thread of its own, since the
// message loop cannot watch it portably) and from a file that others append to.

#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

class TCommandSource {
public:
    // CommandFile "" reads standard input only.
    explicit TCommandSource(std::string CommandFile);

    // The complete lines that arrived since the last call, in order.
    std::vector<std::string> Take();

private:
    void ReadStandardInput();
    void ReadCommandFile(std::vector<std::string>& Into);

    std::mutex FLock;
    std::deque<std::string> FStdinLines;
    std::string FCommandFile;
    std::streamoff FFileOffset = 0;
};
