#include "hostlink/CustomDemon.h"

#include "hostlink/Paths.h"
#include "hostlink/ServerHandle.h"
#include "hostlink/TextLines.h"
#include "hostlink/Transport.h"
#include "localization/Lexicor2000.h"
#include "platform/OsServices.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// One message as WM_COPYDATA: its code beside Data, the packed time stamp and body.
os::TCopyData CopyDataOf(const TPraxoMessageStream& Msg, const std::string& Data)
{
    os::TCopyData CopyData;
    CopyData.dwData = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(Msg.MsgCode));
    CopyData.cbData = static_cast<std::uint32_t>(Data.size());
    CopyData.lpData = Data.data();
    return CopyData;
}

} // namespace

TkdbCustomDemon::TkdbCustomDemon(TComponent* AOwner, TDemonApplication App)
    : TComponent(AOwner), FApp(std::move(App)), FTranslator(std::make_unique<TLexicor2000>("")),
      FOwnEntity(std::make_unique<TEntity>(this)), FServerEntity(std::make_unique<TEntity>(this))
{
    if (!FApp.Clock)
        FApp.Clock = CurrentTimeStamp;
    FTranslator->SetExeName(FApp.ExeName);
    FServerEntity->WindowHandle = FindServerWindow();
    FillParamList();
}

TkdbCustomDemon::~TkdbCustomDemon()
{
    FDestroying = true;
    FAlive.reset();
    FPendingReplies.clear();
    DestroyMessageWindow();
    if (FOwnEntity->SyncHandle != 0) {
        os::CloseNamedMutex(FOwnEntity->SyncHandle);
        FOwnEntity->SyncHandle = 0;
    }
    FTranslator.reset();
    if (FApp.Terminate)
        FApp.Terminate();
}

void TkdbCustomDemon::CreateMessageWindow()
{
    FWindowClass = GetWindowClassName();
    if (!os::RegisterWindowClass(FWindowClass))
        throw EPraxo(os::GetLastErrorString());
    const TWireHandle Window = os::CreateMessageWindow(
        FWindowClass, GetWindowName(), [this](os::THandle Sender, const os::TCopyData& Data) {
            ReceiveData(Sender, Data);
            return std::intptr_t{1};
        });
    if (Window == 0) {
        // The reason (such as a message directory that cannot be used) is worth more than the
        // bare fact; it is read before unregistering the class can overwrite it.
        const std::string Reason = os::GetLastErrorString();
        os::UnregisterWindowClass(FWindowClass);
        throw EPraxo("Could not create window handle: " + Reason);
    }
    FOwnEntity->WindowHandle = Window;
    FOwnEntity->Title = FApp.Title;
    FOwnEntity->FileName = FApp.ExeName;
}

void TkdbCustomDemon::DestroyMessageWindow()
{
    const TWireHandle Window = FOwnEntity->WindowHandle;
    if (Window != 0 && os::WindowExists(Window)) {
        os::DestroyMessageWindow(Window);
        os::UnregisterWindowClass(FWindowClass);
    }
    FOwnEntity->WindowHandle = 0;
}

bool TkdbCustomDemon::GetAutoCreateItlFile() const
{
    return FTranslator->AutoCreateItlFile();
}

void TkdbCustomDemon::SetAutoCreateItlFile(bool Value)
{
    FTranslator->SetAutoCreateItlFile(Value);
}

std::string TkdbCustomDemon::ServerHandleText() const
{
    return ::ServerHandleText(ReadViewerHandle(), FApp.Arguments);
}

TWireHandle TkdbCustomDemon::FindServerWindow() const
{
    const std::string Handle = ServerHandleText();
    return os::FindMessageWindow(ServerWindowClass + Handle, ServerWindowName + Handle);
}

void TkdbCustomDemon::FillParamList()
{
    FParamList.clear();
    FParamList.push_back(FApp.ExeName);
    for (const auto& Argument : FApp.Arguments)
        if (!IsServerHandleSwitch(Argument))
            FParamList.push_back(Argument);
}

// Entry 0, the executable, always counts, even after a forwarded list that had no lines.
int TkdbCustomDemon::ParamCount() const
{
    return std::max(static_cast<int>(FParamList.size()) - 1, 0);
}

std::string TkdbCustomDemon::ParamStr(int Index) const
{
    if (Index < 0 || Index > ParamCount())
        throw EPraxo("Illegal \"ParamStr\" parameter: " + std::to_string(Index));
    // Entry 0 may have been replaced by a forwarded list; this is always our own path.
    if (Index == 0)
        return FApp.ExeName;
    return FParamList[static_cast<std::size_t>(Index)];
}

void TkdbCustomDemon::SendMsg(TEntity& Target, TPraxoMessageStream& Msg, TPraxoMessageStream* Reply)
{
    Msg.TimeStamp = FApp.Clock();
    Msg.Demon = this;
    if (Reply)
        Reply->Demon = this;
    const TWireHandle Own = FOwnEntity->WindowHandle;
    if (Own == 0 || !os::WindowExists(Own))
        return;

    const std::string Data = PackMessageData(Msg);
    ++FSendDepth;
    // A handle of 0 or a dead window delivers nothing; a peer that does not answer in time
    // leaves the reply empty.
    if (Target.WindowHandle != 0)
        os::SendCopyData(Target.WindowHandle, Own, CopyDataOf(Msg, Data), SendTimeout);
    --FSendDepth;

    const auto It = std::find_if(FPendingReplies.begin(), FPendingReplies.end(),
                                 [&](const auto& P) { return P->TimeStamp == Msg.TimeStamp; });
    if (It != FPendingReplies.end()) {
        const std::unique_ptr<TPraxoMessageStream> Answer = std::move(*It);
        FPendingReplies.erase(It);
        if (Reply)
            Reply->AssignMessage(*Answer);
    }
    if (FSendDepth == 0 && FQuitPending)
        ScheduleQuit();
}

void TkdbCustomDemon::ReceiveData(TWireHandle SenderWindow, const os::TCopyData& Data)
{
    if (FQuitPending && !FDestroying && FSendDepth == 0) {
        delete this;
        return;
    }
    std::unique_ptr<TPraxoMessageStream> Msg = UnpackMessage(
        this, SenderWindow, static_cast<std::int32_t>(static_cast<std::uint32_t>(Data.dwData)),
        std::string_view(static_cast<const char*>(Data.lpData), Data.lpData ? Data.cbData : 0));
    if (!Msg)
        return;
    try {
        HandleMessage(Msg);
    } catch (const EReadError&) {
        // A body shorter than its code requires: the message is refused.
    } catch (const std::exception& E) {
        if (!FApp.HandleException)
            throw;
        FApp.HandleException(E);
    }
}

void TkdbCustomDemon::HandleMessage(std::unique_ptr<TPraxoMessageStream>& Msg)
{
    switch (Msg->MsgCode) {
    case kdmQuit: {
        FServerDown = Msg->ReadByte() != 0;
        bool AllowQuit = true;
        if (OnQuitMsgReceived)
            OnQuitMsgReceived(this, FServerDown, AllowQuit);
        if (AllowQuit)
            Quit();
        break;
    }
    case kdmReply:
        // Only a request that is waiting can claim an answer; answers nobody waits for (late,
        // stray or flooded by another process) are dropped so they cannot pile up.
        if (FSendDepth > 0 && FPendingReplies.size() < MaxPendingReplies)
            FPendingReplies.push_back(std::move(Msg));
        break;
    case kdmParams:
        FParamList = SplitLines(Msg->ReadRest());
        if (OnParamsChange)
            OnParamsChange(this);
        break;
    default:
        if (OnGotAMessage)
            OnGotAMessage(this, *Msg);
        break;
    }
}

void TkdbCustomDemon::Quit()
{
    if (FDestroying)
        return;
    // Inside a send the sender still runs on this object; free it once the send is over.
    if (FSendDepth > 0) {
        FQuitPending = true;
        return;
    }
    delete this;
}

void TkdbCustomDemon::ScheduleQuit()
{
    FQuitPending = false;
    if (!FApp.Post) {
        FQuitPending = true; // carried out by the next message that arrives outside a send
        return;
    }
    FApp.Post([Alive = std::weak_ptr<bool>(FAlive), this] {
        if (!Alive.expired())
            delete this;
    });
}

void TkdbCustomDemon::Loaded()
{
    if (!MultiStart)
        CheckSingleCopy();
    TComponent::Loaded();
}

void TkdbCustomDemon::CheckSingleCopy()
{
    const os::TMutexResult Mutex = os::CreateNamedMutex(FOwnEntity->MutexName(), true);
    // A mutex that cannot be claimed at all says nothing about other copies: running on would
    // make this a second first copy.
    if (Mutex.Handle == 0 && !Mutex.AlreadyExisted)
        throw EPraxo(os::GetLastErrorString());
    if (!Mutex.AlreadyExisted) {
        FOwnEntity->SyncHandle = Mutex.Handle;
        return;
    }
    if (Mutex.Handle != 0)
        os::CloseNamedMutex(Mutex.Handle);
    TPraxoMessageStream Params(this);
    Params.MsgCode = kdmParams;
    Params.Write(JoinLines(FParamList));
    if (const std::unique_ptr<TEntity> First = QueryFirstCopy())
        SendMsg(*First, Params, nullptr);
    else if (FApp.ForwardWithoutHost)
        SendToFirstCopyWindow(Params);
    if (FApp.Halt)
        FApp.Halt(0);
    else
        std::exit(0);
}

// Without a host the first copy is found by the class of its message window; the search sees
// only this user's windows. This copy's own window has the class too, so it goes first: the
// copy is ending anyway, and a message needs no sender window when no answer is awaited.
void TkdbCustomDemon::SendToFirstCopyWindow(TPraxoMessageStream& Msg)
{
    DestroyMessageWindow();
    const TWireHandle First = os::FindMessageWindow(GetWindowClassName(), GetWindowName());
    if (First == 0)
        return;
    Msg.TimeStamp = FApp.Clock();
    const std::string Data = PackMessageData(Msg);
    os::SendCopyData(First, 0, CopyDataOf(Msg, Data), SendTimeout);
}

void TkdbCustomDemon::ApplyApplicationChoices()
{
    if (FApp.UseKorvanServer)
        UseKorvanServer = *FApp.UseKorvanServer;
    if (FApp.AutoCreateItlFile)
        SetAutoCreateItlFile(*FApp.AutoCreateItlFile);
    if (FApp.MultiStart)
        MultiStart = *FApp.MultiStart;
}

std::unique_ptr<TEntity> TkdbCustomDemon::QueryFirstCopy()
{
    try {
        return QueryEntityByTitle(FApp.Title);
    } catch (const std::exception&) {
        // A malformed answer names no first copy, and a second copy must end all the same.
        return nullptr;
    }
}

void TkdbCustomDemon::LoadItlFile()
{
    std::unique_ptr<TMemoryStream> Stream;
    if (FApp.ItlFile)
        Stream = ReadWholeFile(*FApp.ItlFile);
    else if (UseKorvanServer)
        Stream = GetFile(ItlFileName(MapFileName(FApp.ExeName)));
    else
        Stream = ReadWholeFile(ItlFileName(FApp.ExeName));
    if (Stream) {
        std::istringstream Bytes(Stream->TakeBytes());
        FTranslator->LoadFromStream(Bytes);
    }
    if (AutoTranslate && FApp.TranslateComponent)
        FApp.TranslateComponent(Owner(), *FTranslator);
}
