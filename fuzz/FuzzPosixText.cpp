// The other texts the POSIX backend reads from outside: program parameters a host passes to
// be started (split like a Windows command line), the registry file, and the window records
// in the message directory that any program of the user may have left there.
//
// Input: the same bytes go to all three readers.

#include "fuzz/ScratchOsDir.h"
#include "platform/OsServices.h"
#include "platform/posix/CommandLine.h"

#include <cerrno>
#include <climits>
#include <csignal>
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

// Whether a record may outlive a scan: only while the process it names may still run (a
// record that cannot be read goes at once, as does one of the class searched for).
bool MayStay(const std::string& Bytes)
{
    const std::string Start = "MondelWindow 1\npid ";
    if (Bytes.compare(0, Start.size(), Start) != 0)
        return false;
    const long Pid = std::strtol(Bytes.c_str() + Start.size(), nullptr, 10);
    return Pid <= 0 || Pid > INT_MAX || kill(static_cast<pid_t>(Pid), 0) == 0 || errno != ESRCH;
}

// A record whose socket nobody listens on.
void ReadRecord(const std::string& Bytes)
{
    const std::string Record = Dir + "/win-00001234.info";
    WriteFile(Record, Bytes);
    (void)os::FindMessageWindow("FuzzClass", "FuzzName");
    (void)os::FindMessageWindow("", "");
    if (access(Record.c_str(), F_OK) == 0) {
        if (!MayStay(Bytes))
            std::abort();
        unlink(Record.c_str());
    }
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
