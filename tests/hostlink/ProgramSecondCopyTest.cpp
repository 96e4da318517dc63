// The real program started as a second copy: this test holds its single-copy mutex, and a fake
// host in this process answers its query for the first copy.

#include "hostlink/KorvanDemon.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/ProcessSupport.h"
#include "tests/hostlink/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

class ProgramSecondCopy : public ::testing::Test {
protected:
    ProgramSecondCopy()
    {
        // The program's executable is "mondel", its title its base name.
        FirstCopy.FileName = MONDEL_EXE;
        FirstCopy.Title = "mondel";
        Mutex = os::CreateNamedMutex(FirstCopy.MutexName(), true);
        EXPECT_FALSE(Mutex.AlreadyExisted);
    }
    ~ProgramSecondCopy() override { os::CloseNamedMutex(Mutex.Handle); }

    // Starts the second copy with Arguments and waits for it, answering its query with Answer.
    void Run(const std::string& Answer, std::vector<std::string> Arguments = {})
    {
        Host.Answer(kdmQueryEntity, {Answer});
        Arguments.insert(Arguments.begin(), Host.Switch());
        TChild Second(MONDEL_EXE, Arguments);
        EXPECT_EQ(Second.WaitDispatching(10s), 0u);
    }

    const TScopedLocale Utf8{"C.UTF-8"};
    TEntity FirstCopy{nullptr};
    os::TMutexResult Mutex;
    TFakeHost Host;
};

} // namespace

TEST_F(ProgramSecondCopy, MalformedAnswerEndsItWithoutAMessageOrASignOff)
{
    Run("\x01\x02\x03", {"a"});
    EXPECT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmQueryEntity}));
}

TEST_F(ProgramSecondCopy, ForwardsUtf8AndLatin1ArgumentsAsWindows1252)
{
    // The host names itself as the first copy, so the forwarded list lands in it.
    FirstCopy.WindowHandle = Host.Window();
    Run(Body([&](TPraxoMessageStream& M) { FirstCopy.WriteToStream(M); }), {"\xC3\xA9", "\xE9"});
    ASSERT_EQ(Host.Codes(), (std::vector<std::int32_t>{kdmQueryEntity, kdmParams}));
    EXPECT_EQ(Host.Received[1].Body, std::string(MONDEL_EXE) + "\r\n\xE9\r\n\xE9\r\n");
}
