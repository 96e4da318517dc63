// The host-link component on arbitrary messages, through its real window: every message code
// a peer may send it, and every answer a host may give to each of its requests. A stand-in
// host window in this process answers each request with the input as the reply body. Bad
// bodies may only raise the stream's read error or the component's own EPraxo.
//
// Input: byte 0 picks the case. 0-10: an incoming message of code 4096 + byte 0 whose data
// (time stamp, body) is the rest; 11-17: a request (entity by title, entity by handle,
// execute without waiting, file, file name, text, value) whose answer body is the rest; 18:
// the start of a second copy (this process holds the single-copy mutex), whose query for the
// first copy is answered with the rest: it must end with exit code 0 and raise nothing; any
// other value: bytes 1-4 are an arbitrary code, the rest the data.

#include "fuzz/ScratchOsDir.h"
#include "hostlink/DemonClient.h"
#include "hostlink/ServerHandle.h"
#include "platform/OsServices.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kHandle = "fuzz";
constexpr const char* kExeName = "/opt/fuzz/Mondel.exe";
// A fresh component every so many inputs, so that its construction and destruction are
// exercised too and no state of one long-lived component hides what a new one would do.
constexpr int kInputsPerComponent = 4096;

os::THandle HostWindow = 0;
TkdbDemonClient* Demon = nullptr;
os::THandle DemonWindow = 0;
int Inputs = 0;
std::string AnswerBody;
bool Answering = false;

void Deliver(os::THandle Target, std::uint32_t Code, const std::string& Data)
{
    os::SendCopyData(Target, HostWindow,
                     {Code, static_cast<std::uint32_t>(Data.size()), Data.data()});
}

// The stand-in host: a request is answered with its own time stamp and the input's body.
std::intptr_t HostReceives(os::THandle Sender, const os::TCopyData& Data)
{
    if (Answering && Data.cbData >= 8)
        Deliver(Sender, kdmReply,
                std::string(static_cast<const char*>(Data.lpData), 8) + AnswerBody);
    return 1;
}

TDemonApplication FuzzApp()
{
    TDemonApplication App;
    App.ExeName = kExeName;
    App.Arguments = {std::string(ServerHandleSwitch) + kHandle, "first"};
    App.Title = "Fuzz";
    App.Terminate = [] { Demon = nullptr; };
    App.Halt = [](int) {};
    App.Post = [](std::function<void()> F) { F(); };
    return App;
}

void NewDemon()
{
    Demon = new TkdbDemonClient(nullptr, FuzzApp());
    DemonWindow = os::FindMessageWindow(Demon->GetWindowClassName(), Demon->GetWindowName());
    if (DemonWindow == 0)
        std::abort();
}

// The parameter list must stay readable whatever a peer forwarded, entry 0 included.
void CheckParams()
{
    if (Demon->ParamStr(0) != kExeName)
        std::abort();
    for (int I = 1; I <= Demon->ParamCount(); ++I)
        (void)Demon->ParamStr(I);
}

void Request(int Kind)
{
    switch (Kind) {
    case 0:
        (void)Demon->QueryEntityByTitle("Fuzz");
        break;
    case 1:
        (void)Demon->QueryEntityByHandle(7);
        break;
    case 2:
        (void)Demon->Execute("prog", "a b", false, 0);
        break;
    case 3:
        (void)Demon->GetFile("file.txt");
        break;
    case 4:
        (void)Demon->MapFileName("file.txt");
        break;
    case 5:
        (void)Demon->QueryText("text");
        break;
    default:
        (void)Demon->GetValue("KorvanWorkArea");
        break;
    }
}

// A process has one component window class, so the long-lived component makes way.
void SecondCopy()
{
    delete Demon;
    std::vector<int> Halts;
    TDemonApplication App = FuzzApp();
    App.Halt = [&Halts](int Code) { Halts.push_back(Code); };
    auto* Copy = new TkdbDemonClient(nullptr, App);
    Copy->UseKorvanServer = false;
    try {
        Copy->Loaded();
    } catch (...) {
        std::abort();
    }
    if (Halts != std::vector<int>{0})
        std::abort();
    delete Copy;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MakeScratchOsDir("mondel-fuzz-demon");
    setenv("MONDEL_REGISTRY", "/nonexistent/registry.ini", 1);
    const std::string Class = std::string(ServerWindowClass) + kHandle;
    if (!os::RegisterWindowClass(Class))
        std::abort();
    HostWindow =
        os::CreateMessageWindow(Class, std::string(ServerWindowName) + kHandle, HostReceives);
    if (HostWindow == 0)
        std::abort();
    TEntity Own(nullptr);
    Own.FileName = kExeName;
    if (os::CreateNamedMutex(Own.MutexName(), true).AlreadyExisted)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 1)
        return 0;
    if (Demon != nullptr && ++Inputs % kInputsPerComponent == 0)
        delete Demon;
    if (Demon == nullptr)
        NewDemon();
    const std::uint8_t Case = Data[0];
    std::string Rest(reinterpret_cast<const char*>(Data + 1), Size - 1);
    try {
        if (Case >= 11 && Case <= 18) {
            AnswerBody = Rest;
            Answering = true;
            if (Case == 18)
                SecondCopy();
            else
                Request(Case - 11);
        } else {
            std::uint32_t Code = kdmQuit + Case;
            if (Case > 18) {
                if (Rest.size() < 4)
                    return 0;
                std::memcpy(&Code, Rest.data(), 4);
                Rest.erase(0, 4);
            }
            Deliver(DemonWindow, Code, Rest);
        }
    } catch (const EReadError&) {
    } catch (const EPraxo&) {
    }
    Answering = false;
    if (Demon != nullptr)
        CheckParams();
    return 0;
}
