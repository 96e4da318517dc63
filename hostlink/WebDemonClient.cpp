#include "hostlink/WebDemonClient.h"

#include "hostlink/Paths.h"
#include "hostlink/TextLines.h"
#include "hostlink/Transport.h"
#include "hostlink/WebFrame.h"

namespace {

// An answer read by Read (which gives none for "not there"); a missing answer gives none. An
// answer too short for Read gives none as well and is then refused by Receive.
template <typename TRead>
TWebDemonClient::TAnswer ReadAnswer(TRead Read,
                                    std::function<void(std::optional<std::string>)> Then)
{
    return [Read, Then = std::move(Then)](TPraxoMessageStream* Answer) {
        if (!Answer) {
            Then(std::nullopt);
            return;
        }
        std::optional<std::string> Value;
        try {
            Value = Read(*Answer);
        } catch (const EReadError&) {
            Then(std::nullopt);
            throw;
        }
        Then(std::move(Value));
    };
}

} // namespace

TWebDemonClient::TWebDemonClient(TWebHostApplication App) : FApp(std::move(App))
{
    if (!FApp.Clock)
        FApp.Clock = CurrentTimeStamp;
    FOwnEntity.WindowHandle = FApp.Handle;
    FOwnEntity.FileName = FApp.ExeName;
    FOwnEntity.Title = FApp.Title;
}

void TWebDemonClient::Start()
{
    if (!FApp.Post) {
        ItlFileReady(std::nullopt);
        return;
    }
    SendOwnEntity(kdmRegister);
    MapFileName(FApp.ExeName, [this](std::optional<std::string> Name) {
        if (!Name) {
            ItlFileReady(std::nullopt);
            return;
        }
        GetFile(ItlFileName(*Name),
                [this](std::optional<std::string> File) { ItlFileReady(std::move(File)); });
    });
}

void TWebDemonClient::ItlFileReady(std::optional<std::string> File)
{
    if (FApp.OnItlFile)
        FApp.OnItlFile(std::move(File));
}

void TWebDemonClient::Send(TPraxoMessageStream& Msg, std::uint32_t Sequence)
{
    Msg.TimeStamp = FApp.Clock();
    FApp.Post(EncodeWebFrame(static_cast<std::uint32_t>(Msg.MsgCode), Sequence,
                             PackMessageData(Msg)),
              Sequence);
}

void TWebDemonClient::SendOwnEntity(std::int32_t Code)
{
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = Code;
    FOwnEntity.WriteToStream(Msg);
    Send(Msg, 0);
}

void TWebDemonClient::Request(std::int32_t Code,
                              const std::function<void(TPraxoMessageStream&)>& Write, TAnswer Then)
{
    if (FEnded || !FApp.Post) {
        Then(nullptr);
        return;
    }
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = Code;
    Write(Msg);
    // 0 marks frames that await nothing, so the numbers skip it when they wrap.
    if (++FLastSequence == 0)
        FLastSequence = 1;
    FPending[FLastSequence] = std::move(Then);
    Send(Msg, FLastSequence);
}

void TWebDemonClient::MapFileName(const std::string& FileName,
                                  std::function<void(std::optional<std::string>)> Then)
{
    Request(
        kdmMapFileName, [&](TPraxoMessageStream& M) { M.WriteString(FileName); },
        ReadAnswer([](TPraxoMessageStream& A) { return std::optional(A.ReadString()); },
                   std::move(Then)));
}

void TWebDemonClient::GetFile(const std::string& FileName,
                              std::function<void(std::optional<std::string>)> Then)
{
    Request(
        kdmGetFile, [&](TPraxoMessageStream& M) { M.WriteString(FileName); },
        ReadAnswer(
            [](TPraxoMessageStream& A) {
                return A.ReadByte() == 0 ? std::nullopt : std::optional(A.ReadRest());
            },
            std::move(Then)));
}

void TWebDemonClient::Abandon(std::uint32_t Sequence)
{
    const auto It = FPending.find(Sequence);
    if (It == FPending.end())
        return;
    const TAnswer Then = std::move(It->second);
    FPending.erase(It);
    Then(nullptr);
}

void TWebDemonClient::End()
{
    if (FEnded)
        return;
    if (!FServerDown && FApp.Post)
        SendOwnEntity(kdmUnregister);
    FEnded = true;
    // Nothing waits for these answers any more.
    FPending.clear();
    if (FApp.Terminate)
        FApp.Terminate();
}

const char* TWebDemonClient::Refuse(const char* Reason)
{
    ++FRefused;
    return Reason;
}

const char* TWebDemonClient::Receive(std::string_view Bytes)
{
    if (FEnded)
        return Refuse("the program has ended");
    const TWebFrameDecoded Decoded = DecodeWebFrame(Bytes);
    if (Decoded.Refusal)
        return Refuse(Decoded.Refusal);
    const std::unique_ptr<TPraxoMessageStream> Msg =
        UnpackMessage(nullptr, 0, static_cast<std::int32_t>(Decoded.Frame.Code),
                      Decoded.Frame.Data);
    try {
        switch (Msg->MsgCode) {
        case kdmReply:
            return Answer(Decoded.Frame.Sequence, *Msg);
        case kdmQuit:
            FServerDown = Msg->ReadByte() != 0;
            End();
            break;
        case kdmParams:
            if (FApp.OnParamsChange)
                FApp.OnParamsChange(SplitLines(Msg->ReadRest()));
            break;
        default:
            if (FApp.OnGotAMessage)
                FApp.OnGotAMessage(*Msg);
            break;
        }
    } catch (const EReadError&) {
        return Refuse("its body is shorter than its code requires");
    }
    return nullptr;
}

const char* TWebDemonClient::Answer(std::uint32_t Sequence, TPraxoMessageStream& Msg)
{
    const auto It = FPending.find(Sequence);
    if (It == FPending.end())
        return Refuse("an answer to no waiting request");
    const TAnswer Then = std::move(It->second);
    FPending.erase(It);
    Then(&Msg);
    return nullptr;
}
