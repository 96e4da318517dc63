/*
 * Turns each call on the host into one message to its window and decodes the answer. The
 * constructor opens this side's window, Loaded registers with the host and loads the translation
 * before the single-copy check, and the destructor signs off. Queries share one helper that builds
 * the body and hands back the answer stream, whose layout each caller reads for itself.
 */
#include "hostlink/DemonClient.h"

#include "hostlink/Paths.h"

#include <optional>

TkdbDemonClient::TkdbDemonClient(TComponent* AOwner, TDemonApplication App)
    : TkdbCustomDemon(AOwner, std::move(App))
{
    // When this throws, the destructor below doesn't run, but the base one does and still calls
    // the application's Terminate.
    CreateMessageWindow();
}

TkdbDemonClient::~TkdbDemonClient()
{
    BeginDestroy();
    // Set from the host's quit message even if a handler refused to quit; a host that is going
    // down gets no sign-off.
    if (ServerDown())
        return;
    try {
        // Has to happen here: the base destructor destroys the own window, and SendMsg sends
        // nothing without it.
        SendOwnEntity(kdmUnregister);
    } catch (const std::exception&) {
        // A failed sign-off (e.g. a malformed answer while the own entity was filled in)
        // must not stop the rest of the shutdown.
    }
}

void TkdbDemonClient::Loaded()
{
    ApplyApplicationChoices();
    if (UseKorvanServer) {
        // The handle was looked up in the base constructor, so a host started since then isn't
        // noticed here.
        if (ServerEntity().WindowHandle == 0)
            throw EPraxo("Praxo server application is not running");
        SendOwnEntity(kdmRegister);
    }
    LoadItlFile();
    // Last, because for a second copy the check inside may end the process.
    TkdbCustomDemon::Loaded();
}

// Must be the same text in every copy, since a second copy without a host searches for the first
// by this class.
std::string TkdbDemonClient::GetWindowClassName()
{
    return "ThisIsThePraxoClientComponentWindowClass";
}

std::string TkdbDemonClient::GetWindowName()
{
    return "";
}

void TkdbDemonClient::SendOwnEntity(std::int32_t Code)
{
    TPraxoMessageStream Msg(this);
    Msg.MsgCode = Code;
    OwnEntity().WriteToStream(Msg);
    SendMsg(ServerEntity(), Msg, nullptr);
}

template <typename TWriteBody>
std::unique_ptr<TPraxoMessageStream> TkdbDemonClient::SendRequest(std::int32_t Code,
                                                                  TWriteBody&& Write)
{
    TPraxoMessageStream Msg(this);
    Msg.MsgCode = Code;
    Write(Msg);
    auto Answer = std::make_unique<TPraxoMessageStream>(this);
    Msg.SendTo(ServerEntity(), Answer.get());
    return Answer;
}

std::unique_ptr<TEntity> TkdbDemonClient::EntityFromAnswer(TPraxoMessageStream& Answer)
{
    // An empty answer means no such entity; a host that didn't reply in time looks the same.
    if (Answer.Size() == 0)
        return nullptr;
    auto Entity = std::make_unique<TEntity>(this);
    Entity->ReadFromStream(Answer);
    return Entity;
}

std::unique_ptr<TEntity> TkdbDemonClient::QueryEntityByTitle(const std::string& Title)
{
    const auto Answer = SendRequest(kdmQueryEntity, [&](TPraxoMessageStream& M) {
        M.WriteByte(2);
        M.WriteString(Title);
    });
    return EntityFromAnswer(*Answer);
}

std::unique_ptr<TEntity> TkdbDemonClient::QueryEntityByHandle(TWireHandle Handle)
{
    const auto Answer = SendRequest(kdmQueryEntity, [&](TPraxoMessageStream& M) {
        M.WriteByte(1);
        M.WriteUInt32(Handle);
    });
    return EntityFromAnswer(*Answer);
}

// Returns the process id without Wait, but the exit code with it.
std::uint32_t TkdbDemonClient::Execute(const std::string& FileName, const std::string& Params,
                                       bool Wait, std::int32_t ExecOption)
{
    const auto Answer = SendRequest(kdmExecute, [&](TPraxoMessageStream& M) {
        M.WriteString(FileName);
        M.WriteString(Params);
        M.WriteByte(Wait ? 1 : 0);
        M.WriteInt32(ExecOption);
    });
    const std::uint32_t Pid = Answer->ReadUInt32();
    const std::string Failure = "Could not execute \"" + FileName + ".\"";
    if (Pid == 0)
        throw EPraxo(Failure);
    if (!Wait)
        return Pid;
    const os::TProcessHandle Process = os::OpenProcessForWait(Pid);
    if (Process == 0)
        throw EPraxo(Failure);
    os::WaitForProcess(Process, os::kInfinite);
    // Read before the handle is closed, and tested after, so the throw leaks no handle.
    const std::optional<std::uint32_t> ExitCode = os::GetProcessExitCode(Process);
    os::CloseProcessHandle(Process);
    if (!ExitCode)
        throw EPraxo(Failure);
    return *ExitCode;
}

std::unique_ptr<TMemoryStream> TkdbDemonClient::GetFile(const std::string& FileName)
{
    const auto Answer =
        SendRequest(kdmGetFile, [&](TPraxoMessageStream& M) { M.WriteString(FileName); });
    // A leading zero byte means no file; an empty file gives an empty stream, not null.
    if (Answer->ReadByte() == 0)
        return nullptr;
    return std::make_unique<TMemoryStream>(Answer->ReadRest());
}

std::string TkdbDemonClient::MapFileName(const std::string& FileName)
{
    return SendRequest(kdmMapFileName, [&](TPraxoMessageStream& M) { M.WriteString(FileName); })
        ->ReadString();
}

std::string TkdbDemonClient::QueryText(const std::string& Request)
{
    return SendRequest(kdmQueryText, [&](TPraxoMessageStream& M) { M.WriteString(Request); })
        ->ReadString();
}

std::string TkdbDemonClient::GetValue(const std::string& Name)
{
    if (UseKorvanServer)
        return SendRequest(kdmGetValue, [&](TPraxoMessageStream& M) { M.WriteString(Name); })
            ->ReadString();
    // Without a host, both names yield the executable's directory, and any other name an empty
    // text.
    if (Name == "KorvanWorkArea" || Name == "KorvanHomeDir")
        return DirectoryWithSeparator(ParamStr(0));
    return "";
}
