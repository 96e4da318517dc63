#include "tools/praxo-host/PraxoHost.h"

#include "hostlink/Paths.h"
#include "hostlink/ServerHandle.h"
#include "hostlink/Transport.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

std::string Number(std::uint32_t N)
{
    return std::to_string(N);
}

std::string EntityFields(const TEntity& E)
{
    return "window=" + Number(E.WindowHandle) + " sync=" + Number(E.SyncHandle) +
           " file=" + Quoted(E.FileName) + " title=" + Quoted(E.Title);
}

} // namespace

TPraxoHost::TPraxoHost(THostOptions Options, std::string ExeName, THostLog& Log)
    : FOptions(std::move(Options)), FLog(Log), FFiles(FOptions.Directory),
      FClass(ServerWindowClass + FOptions.HandleText)
{
    if (!os::RegisterWindowClass(FClass))
        throw EPraxo(os::GetLastErrorString());
    FWindow = os::CreateMessageWindow(FClass, ServerWindowName + FOptions.HandleText,
                                      [this](os::THandle Sender, const os::TCopyData& Data) {
                                          Receive(Sender, Data);
                                          return std::intptr_t{1};
                                      });
    if (FWindow == 0) {
        os::UnregisterWindowClass(FClass);
        throw EPraxo("Could not create window handle");
    }
    FSelf.WindowHandle = FWindow;
    FSelf.FileName = std::move(ExeName);
    FSelf.Title = "Praxo";
    FLog.Line("ready window=" + Number(FWindow) + " handle=" + Quoted(FOptions.HandleText));
}

TPraxoHost::~TPraxoHost()
{
    os::DestroyMessageWindow(FWindow);
    os::UnregisterWindowClass(FClass);
}

void TPraxoHost::Receive(TWireHandle Sender, const os::TCopyData& Data)
{
    const std::string_view Bytes(static_cast<const char*>(Data.lpData),
                                 Data.lpData ? Data.cbData : 0);
    const auto Code = static_cast<std::int32_t>(static_cast<std::uint32_t>(Data.dwData));
    const std::string From = "from=" + Number(Sender);
    const auto Msg = UnpackMessage(nullptr, Sender, Code, Bytes);
    if (!Msg) {
        FLog.Line(std::to_string(Code) + " ignored " + From + " size=" + Number(Data.cbData));
        return;
    }
    if (FOptions.DieOn == Code) {
        FLog.Line(std::to_string(Code) + " dying " + From);
        std::_Exit(3);
    }
    if (FOptions.StallOn == Code) {
        FLog.Line(std::to_string(Code) + " stalling " + From);
        std::this_thread::sleep_for(FOptions.StallTime);
    }
    try {
        Dispatch(*Msg, From);
    } catch (const EReadError&) {
        FLog.Line(std::to_string(Code) + " malformed " + From);
    }
}

void TPraxoHost::Dispatch(TPraxoMessageStream& Msg, const std::string& From)
{
    switch (Msg.MsgCode) {
    case kdmRegister:
        return Register(Msg, From);
    case kdmUnregister:
        return Unregister(Msg, From);
    case kdmQueryEntity:
        return QueryEntity(Msg, From);
    case kdmExecute:
        return Execute(Msg, From);
    case kdmGetFile:
        return GetFile(Msg, From);
    case kdmMapFileName:
        return MapFileName(Msg, From);
    case kdmQueryText:
    case kdmGetValue:
        return Lookup(Msg, From);
    default:
        FLog.Line(std::to_string(Msg.MsgCode) + " other " + From +
                  " size=" + Number(static_cast<std::uint32_t>(Msg.Size())));
    }
}

void TPraxoHost::Answer(const TPraxoMessageStream& Request, const std::string& Body)
{
    TPraxoMessageStream Reply(nullptr);
    Reply.MsgCode = kdmReply;
    Reply.TimeStamp = Request.TimeStamp;
    Reply.Write(Body);
    const std::string Data = PackMessageData(Reply);
    os::SendCopyData(Request.Sender().WindowHandle, FWindow,
                     {kdmReply, static_cast<std::uint32_t>(Data.size()), Data.data()});
}

void TPraxoHost::SendTo(TWireHandle Target, std::int32_t Code, const std::string& Body)
{
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = Code;
    Msg.TimeStamp = CurrentTimeStamp();
    Msg.Write(Body);
    const std::string Data = PackMessageData(Msg);
    const bool Sent = os::SendCopyData(Target, FWindow,
                                       {static_cast<std::uintptr_t>(Code),
                                        static_cast<std::uint32_t>(Data.size()), Data.data()})
                          .has_value();
    FLog.Line(std::string(Sent ? "sent " : "send-failed ") + std::to_string(Code) +
              " to=" + Number(Target));
}

void TPraxoHost::Register(TPraxoMessageStream& Msg, const std::string& From)
{
    auto Entity = std::make_unique<TEntity>(nullptr);
    Entity->ReadFromStream(Msg);
    FLog.Line("4098 register " + From + " " + EntityFields(*Entity));
    std::erase_if(FParticipants,
                  [&](const auto& P) { return P->WindowHandle == Entity->WindowHandle; });
    FParticipants.push_back(std::move(Entity));
}

void TPraxoHost::Unregister(TPraxoMessageStream& Msg, const std::string& From)
{
    TEntity Entity(nullptr);
    Entity.ReadFromStream(Msg);
    const auto Removed = std::erase_if(
        FParticipants, [&](const auto& P) { return P->WindowHandle == Entity.WindowHandle; });
    FLog.Line("4099 unregister " + From + " " + EntityFields(Entity) +
              " known=" + (Removed ? "1" : "0"));
}

void TPraxoHost::QueryEntity(TPraxoMessageStream& Msg, const std::string& From)
{
    const std::uint8_t Selector = Msg.ReadByte();
    TEntity* Found = nullptr;
    std::string Asked;
    if (Selector == 1) {
        const TWireHandle Handle = Msg.ReadUInt32();
        Asked = "handle=" + Number(Handle);
        Found = Handle == FWindow ? &FSelf : FindByWindow(Handle);
    } else if (Selector == 2) {
        const std::string Title = Msg.ReadString();
        Asked = "title=" + Quoted(Title);
        Found = FindByTitle(Title);
    } else {
        Asked = "selector=" + Number(Selector);
    }
    TMemoryStream Body;
    if (Found)
        Found->WriteToStream(Body);
    FLog.Line("4100 query-entity " + From + " " + Asked + " -> " +
              (Found ? EntityFields(*Found) : "none"));
    Answer(Msg, Body.Bytes());
}

void TPraxoHost::Execute(TPraxoMessageStream& Msg, const std::string& From)
{
    const std::string File = Msg.ReadString();
    const std::string Params = Msg.ReadString();
    const std::uint8_t Wait = Msg.ReadByte();
    const std::int32_t Option = Msg.ReadInt32();
    // The client waits for the program itself; the OS layer reaps it and keeps its exit code.
    const std::uint32_t Pid = os::StartProgram(File, Params);
    FLog.Line("4102 execute " + From + " file=" + Quoted(File) + " params=" + Quoted(Params) +
              " wait=" + Number(Wait) + " option=" + std::to_string(Option) +
              " -> pid=" + Number(Pid));
    TMemoryStream Body;
    Body.WriteUInt32(Pid);
    Answer(Msg, Body.Bytes());
}

void TPraxoHost::GetFile(TPraxoMessageStream& Msg, const std::string& From)
{
    const std::string Name = Msg.ReadString();
    std::unique_ptr<TMemoryStream> File;
    if (const auto Path = FFiles.Resolve(Name))
        File = ReadWholeFile(Path->string());
    // One byte and the time stamp travel with the file.
    if (File && File->Size() > os::kMaxCopyData - 9)
        File.reset();
    FLog.Line("4103 get-file " + From + " name=" + Quoted(Name) + " -> " +
              (File ? "size=" + std::to_string(File->Size()) : std::string("none")));
    Answer(Msg, File ? "\x01" + File->Bytes() : std::string(1, '\0'));
}

void TPraxoHost::MapFileName(TPraxoMessageStream& Msg, const std::string& From)
{
    const std::string Name = Msg.ReadString();
    const std::string Mapped = TServedFiles::MapFileName(Name);
    FLog.Line("4104 map-file-name " + From + " name=" + Quoted(Name) + " -> " + Quoted(Mapped));
    TMemoryStream Body;
    WriteWireString(Body, Mapped);
    Answer(Msg, Body.Bytes());
}

void TPraxoHost::Lookup(TPraxoMessageStream& Msg, const std::string& From)
{
    const bool Text = Msg.MsgCode == kdmQueryText;
    const std::string Key = Msg.ReadString();
    const auto& Table = Text ? FOptions.Texts : FOptions.Values;
    const auto It = Table.find(Key);
    const std::string Result = It == Table.end() ? "" : It->second;
    FLog.Line(std::to_string(Msg.MsgCode) + (Text ? " query-text " : " get-value ") + From +
              " key=" + Quoted(Key) + " -> " + Quoted(Result));
    TMemoryStream Body;
    WriteWireString(Body, Result);
    Answer(Msg, Body.Bytes());
}

void TPraxoHost::DropDead()
{
    std::erase_if(FParticipants, [](const auto& P) { return !P->IsAlive(); });
}

TEntity* TPraxoHost::FindByWindow(TWireHandle Window)
{
    DropDead();
    const auto It = std::find_if(FParticipants.begin(), FParticipants.end(),
                                 [&](const auto& P) { return P->WindowHandle == Window; });
    return It == FParticipants.end() ? nullptr : It->get();
}

TEntity* TPraxoHost::FindByTitle(const std::string& Title)
{
    DropDead();
    const auto It = std::find_if(FParticipants.begin(), FParticipants.end(),
                                 [&](const auto& P) { return P->Title == Title; });
    return It == FParticipants.end() ? nullptr : It->get();
}
