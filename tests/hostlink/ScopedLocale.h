#pragma once
// LC_ALL for the programs a test starts, put back as it was when the test ends. POSIX only.

#include <cstdlib>
#include <optional>
#include <string>

class TScopedLocale {
public:
    explicit TScopedLocale(const char* Locale)
    {
        if (const char* Old = std::getenv("LC_ALL"))
            FOld = Old;
        setenv("LC_ALL", Locale, 1);
    }
    ~TScopedLocale()
    {
        if (FOld)
            setenv("LC_ALL", FOld->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    TScopedLocale(const TScopedLocale&) = delete;
    TScopedLocale& operator=(const TScopedLocale&) = delete;

private:
    std::optional<std::string> FOld;
};
