#pragma once
// A private message directory of its own for a fuzz run, so its windows meet no one else's;
// removed with whatever is in it when the run ends.

#include <cstdlib>
#include <filesystem>
#include <string>

// Creates /tmp/<Prefix>-XXXXXX, makes it the OS layer's directory and returns it.
inline std::string MakeScratchOsDir(const std::string& Prefix)
{
    static std::string Dir;
    std::string Template = "/tmp/" + Prefix + "-XXXXXX";
    if (mkdtemp(Template.data()) == nullptr)
        std::abort();
    Dir = Template;
    setenv("MONDEL_OS_DIR", Dir.c_str(), 1);
    std::atexit([] {
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    });
    return Dir;
}
