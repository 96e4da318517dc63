// The registry value names the host even when switches name another; this suite runs with a
// registry file whose ViewerHandle is "RegHost42".

#include "hostlink/KorvanDemon.h"
#include "tests/hostlink/DemonTestSupport.h"
#include "tests/hostlink/FakeHost.h"

#include <gtest/gtest.h>

TEST(DemonRegistry, ViewerHandleWinsOverEverySwitch)
{
    TFakeHost ByRegistry("reghost42");
    TFakeHost BySwitch;
    TAppRecord Record;
    TkdbDemonClient Client(nullptr, MakeApp(Record, {BySwitch.Switch()}));
    EXPECT_EQ(Client.ServerHandleText(), "RegHost42");
    Client.MultiStart = true;
    ByRegistry.Answer(kdmMapFileName, {Body([](auto& M) { M.WriteString("m.exe"); })});
    ByRegistry.Answer(kdmGetFile, {std::string(1, '\0')});
    Client.Loaded();
    ASSERT_FALSE(ByRegistry.Received.empty());
    EXPECT_EQ(ByRegistry.Received[0].Code, kdmRegister);
    EXPECT_TRUE(BySwitch.Received.empty());
}
