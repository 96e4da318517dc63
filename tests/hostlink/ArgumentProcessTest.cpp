// A second copy's arguments reach the first copy as the core's Windows-1252 strings, converted
// from the encoding of the locale the copy was started in.

#include "hostlink/KorvanDemon.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/ProcessSupport.h"
#include "tests/hostlink/ScopedLocale.h"

#include <gtest/gtest.h>

TEST(ArgumentProcess, SecondCopyForwardsItsArgumentsInWindows1252)
{
    const std::string Exe = "C:\\Apps\\" + UniqueName("Mondel") + ".exe";
    TEntity FirstCopy(nullptr);
    FirstCopy.FileName = Exe;
    FirstCopy.Title = "HostlinkClient";
    const os::TMutexResult Mutex = os::CreateNamedMutex(FirstCopy.MutexName(), true);
    ASSERT_FALSE(Mutex.AlreadyExisted);
    // The fake host names itself as the first copy, so the forwarded list lands in it.
    TFakeHost Host;
    FirstCopy.WindowHandle = Host.Window();
    Host.Answer(kdmQueryEntity,
                {Body([&](TPraxoMessageStream& M) { FirstCopy.WriteToStream(M); })});

    // Given and forwarded: e acute in UTF-8; as a Latin-1 byte, invalid in UTF-8; the euro sign,
    // at 0x80 in Windows-1252; omega, which Windows-1252 lacks; an invalid byte amid ASCII; a
    // sequence cut short at the end.
    const std::pair<std::string, std::string> Cases[] = {
        {"\xC3\xA9", "\xE9"}, {"\xE9", "\xE9"},     {"\xE2\x82\xAC", "\x80"},
        {"\xCE\xA9", "?"},    {"a\xFF!", "a\xFF!"}, {"x\xC3", "x\xC3"},
    };
    std::vector<std::string> Arguments = {Host.Switch()};
    std::string Expected = Exe + "\r\n";
    for (const auto& [Given, Forwarded] : Cases) {
        Arguments.push_back(Given);
        Expected += Forwarded + "\r\n";
    }
    const TScopedLocale Utf8("C.UTF-8");
    TScratchDir Scratch;
    TChild Second = StartClient(
        {"--log", Scratch.File("second.log"), "--exe", Exe, "--local", "--timeout", "5000"},
        Arguments);
    EXPECT_EQ(Second.WaitDispatching(5s), 0u);
    ASSERT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmQueryEntity, kdmParams}));
    EXPECT_EQ(Host.Received[1].Body, Expected);
    os::CloseNamedMutex(Mutex.Handle);
}
