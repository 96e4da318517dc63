#pragma once
// Environment variables a test changes for the programs it starts (and for itself), put back as
// they were when it ends.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class TScopedEnvironment {
public:
    void Set(const char* Name, const std::string& Value)
    {
        Save(Name);
        setenv(Name, Value.c_str(), 1);
    }
    void Unset(const char* Name)
    {
        Save(Name);
        unsetenv(Name);
    }
    ~TScopedEnvironment()
    {
        for (const auto& [Name, Value] : FSaved) {
            if (Value)
                setenv(Name.c_str(), Value->c_str(), 1);
            else
                unsetenv(Name.c_str());
        }
    }

private:
    void Save(const char* Name)
    {
        if (FSaved.count(Name) == 0) {
            const char* Value = std::getenv(Name);
            FSaved[Name] = Value ? std::optional<std::string>(Value) : std::nullopt;
        }
    }
    std::map<std::string, std::optional<std::string>> FSaved;
};
