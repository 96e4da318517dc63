#include "tests/hostlink/FakeHost.h"

#include "hostlink/ServerHandle.h"
#include "hostlink/Transport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::string UniqueHandleText()
{
    static std::atomic<int> Counter{0};
    return "fake" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "x" +
           std::to_string(++Counter);
}

} // namespace

TFakeHost::TFakeHost(std::string HandleText)
    : FHandleText(HandleText.empty() ? UniqueHandleText() : std::move(HandleText))
{
    FClass = ServerWindowClass + FHandleText;
    EXPECT_TRUE(os::RegisterWindowClass(FClass));
    FWindow = os::CreateMessageWindow(
        FClass, ServerWindowName + FHandleText,
        [this](os::THandle Sender, const os::TCopyData& Data) {
            TReceived R;
            R.Code = static_cast<std::int32_t>(Data.dwData);
            R.Sender = Sender;
            const std::string All(static_cast<const char*>(Data.lpData), Data.cbData);
            TMemoryStream Stamp(All.substr(0, 8));
            R.Stamp.Time = Stamp.ReadInt32();
            R.Stamp.Date = Stamp.ReadInt32();
            R.Body = All.substr(8);
            Received.push_back(R);
            if (const auto It = FAnswers.find(R.Code); It != FAnswers.end())
                for (const auto& B : It->second(R))
                    Send(Sender, kdmReply, B, R.Stamp);
            return std::intptr_t{1};
        });
    EXPECT_NE(FWindow, 0u);
}

TFakeHost::~TFakeHost()
{
    os::DestroyMessageWindow(FWindow);
    os::UnregisterWindowClass(FClass);
}

void TFakeHost::Answer(std::int32_t Code, std::vector<std::string> Bodies)
{
    AnswerWith(Code, [Bodies](const TReceived&) { return Bodies; });
}

void TFakeHost::Send(TWireHandle Target, std::int32_t Code, const std::string& Body,
                     TTimeStamp Stamp) const
{
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = Code;
    Msg.TimeStamp = Stamp;
    Msg.Write(Body);
    const std::string Data = PackMessageData(Msg);
    os::SendCopyData(
        Target, FWindow,
        {static_cast<std::uintptr_t>(Code), static_cast<std::uint32_t>(Data.size()), Data.data()});
}

std::vector<std::int32_t> TFakeHost::Codes() const
{
    std::vector<std::int32_t> Result;
    for (const auto& R : Received)
        Result.push_back(R.Code);
    return Result;
}

std::string Body(const std::function<void(TPraxoMessageStream&)>& Write)
{
    TPraxoMessageStream Msg(nullptr);
    Write(Msg);
    return Msg.Bytes();
}
