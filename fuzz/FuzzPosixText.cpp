// The other texts the POSIX backend reads from outside: program parameters a host passes to
// be started (split like a Windows command line), the registry file, and the window records
// in the message directory that any program of the user may have left there.
//
// Input: the same bytes go to all three readers.

#include "fuzz/ScratchOsDir.h"
#include "platform/OsServices.h"
#include "platform/posix/CommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Dir;
std::string RegistryFile;

void WriteFile(const std::string& Path, const std::string& Bytes)
{
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
}

void SplitParameters(const std::string& Bytes)
{
    std::size_t Total = 0;
    for (const std::string& Argument : os::posix::SplitCommandLine(Bytes))
        Total += Argument.size();
    if (Total > Bytes.size())
        std::abort(); // splitting only drops separators, quotes and escaping backslashes
}

void ReadRegistry(const std::string& Bytes)
{
    WriteFile(RegistryFile, Bytes);
    const auto Value = os::ReadRegistryString(os::TRegistryRoot::LocalMachine,
                                              "Software\\Tervin\\korvan\\demon", "ViewerHandle");
    if (Value && Value->size() > Bytes.size())
        std::abort();
}

// A record whose socket nobody listens on: found or not, it must be cleared away.
void ReadRecord(const std::string& Bytes)
{
    const std::string Record = Dir + "/win-00001234.info";
    WriteFile(Record, Bytes);
    (void)os::FindMessageWindow("FuzzClass", "FuzzName");
    (void)os::FindMessageWindow("", "");
    if (access(Record.c_str(), F_OK) == 0)
        unlink(Record.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Dir = MakeScratchOsDir("mondel-fuzz-text");
    // Inside the directory, so it goes with it.
    RegistryFile = Dir + "/registry.ini";
    setenv("MONDEL_REGISTRY", RegistryFile.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    SplitParameters(Bytes);
    ReadRegistry(Bytes);
    ReadRecord(Bytes);
    return 0;
}
