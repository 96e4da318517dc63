#include "hostlink/ServerHandle.h"

#include "common/StrUtils.h"
#include "platform/OsServices.h"

#include <cstring>

std::string ServerHandleText(const std::string& RegistryValue,
                             const std::vector<std::string>& Arguments)
{
    if (!RegistryValue.empty() && RegistryValue != "00000000")
        return RegistryValue;
    std::string Result = RegistryValue;
    for (const auto& Argument : Arguments) {
        const std::string Lower = AsciiLowerCase(Argument);
        if (Lower.starts_with(ServerHandleSwitch))
            Result = Lower.substr(std::strlen(ServerHandleSwitch));
    }
    return Result;
}

std::string ReadViewerHandle()
{
    return os::ReadRegistryString(os::TRegistryRoot::LocalMachine,
                                  "\\Software\\Tervin\\korvan\\demon", "ViewerHandle")
        .value_or("");
}

bool IsServerHandleSwitch(const std::string& Argument)
{
    return Argument.starts_with(ServerHandleSwitch);
}
