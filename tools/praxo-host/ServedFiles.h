#pragma once
// The files a host serves: only regular files inside one directory. Names may use either
// separator; a name that leads outside the directory (an absolute path, "..", a link that
// points out) names no file.

#include <filesystem>
#include <optional>
#include <string>

class TServedFiles {
public:
    explicit TServedFiles(const std::filesystem::path& Directory);

    // The file Name stands for, or no value when it is outside or not a regular file.
    std::optional<std::filesystem::path> Resolve(const std::string& Name) const;

    // The name the host keeps a file under: its name without directory.
    static std::string MapFileName(const std::string& Path);

private:
    std::filesystem::path FRoot;
};
