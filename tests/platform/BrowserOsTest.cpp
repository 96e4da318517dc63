// The OS services of a web page: one process, whose own windows and mutexes work as on the
// desktop, and clear refusals for everything that would need another program.

#include "platform/OsServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The result points into Bytes instead of copying it. The temporaries passed below live until the
// whole SendCopyData expression ends, so the pointer is valid during the call.
os::TCopyData CopyData(const std::string& Bytes)
{
    return {5, static_cast<std::uint32_t>(Bytes.size()), Bytes.data()};
}

} // namespace

TEST(BrowserOs, MessageWindowsAnswerAtOnce)
{
    ASSERT_TRUE(os::RegisterWindowClass("PageClass"));
    EXPECT_FALSE(os::RegisterWindowClass("pageclass")) << "class names ignore case";
    EXPECT_EQ(os::CreateMessageWindow("NoSuchClass", "w", nullptr), 0u);

    std::string Received;
    // Declared before the creation because the handler captures it by reference; it holds the real
    // handle by the time a message arrives.
    os::THandle Window = 0;
    Window = os::CreateMessageWindow("PageClass", "Reader",
                                     [&](os::THandle Sender, const os::TCopyData& Data) {
                                         // The bytes are copied out by length before the window
                                         // goes, as the test reads them after the send.
                                         Received.assign(static_cast<const char*>(Data.lpData),
                                                         Data.cbData);
                                         // A receiver may end its own window while it answers.
                                         os::DestroyMessageWindow(Window);
                                         // Sender 30 plus the dwData of 5 that CopyData sets gives
                                         // the 35 expected below, although the window is already
                                         // destroyed.
                                         return static_cast<std::intptr_t>(Sender + Data.dwData);
                                     });
    ASSERT_NE(Window, 0u);
    EXPECT_EQ(os::FindMessageWindow("PAGECLASS", "reader"), Window);
    EXPECT_EQ(os::FindMessageWindow("PageClass", "Writer"), 0u);

    EXPECT_EQ(os::SendCopyData(Window, 30, CopyData("abc")), 35);
    EXPECT_EQ(Received, "abc");
    EXPECT_FALSE(os::WindowExists(Window));
    // The handler destroyed the window, so there is no value at all, which differs from an answer
    // of 0.
    EXPECT_EQ(os::SendCopyData(Window, 30, CopyData("again")), std::nullopt);
    EXPECT_NE(os::GetLastErrorString().find("no window"), std::string::npos);

    bool Asked = false;
    // The lambda assigns and returns true, so Asked shows that the condition itself was run.
    EXPECT_TRUE(os::RunUntil([&] { return Asked = true; }));
    EXPECT_TRUE(Asked);
    EXPECT_FALSE(os::RunUntil([] { return false; })) << "nothing arrives while it waits";
    // Works because the class's one window has already gone.
    EXPECT_TRUE(os::UnregisterWindowClass("PageClass"));
}

TEST(BrowserOs, NamedMutexesLiveUntilTheLastHandleCloses)
{
    const auto First = os::CreateNamedMutex("PX_Mondel", true);
    ASSERT_NE(First.Handle, 0u);
    EXPECT_FALSE(First.AlreadyExisted);
    const auto Second = os::CreateNamedMutex("PX_Mondel", false);
    EXPECT_TRUE(Second.AlreadyExisted);
    EXPECT_EQ(os::OpenNamedMutex("px_mondel"), 0u) << "mutex names are exact";

    os::CloseNamedMutex(First.Handle);
    // Second still holds the name after First is closed.
    EXPECT_NE(os::OpenNamedMutex("PX_Mondel"), 0u);
    os::CloseNamedMutex(Second.Handle);
    EXPECT_EQ(os::OpenNamedMutex("PX_Mondel"), 0u);
}

TEST(BrowserOs, WhatNeedsAnotherProgramIsRefusedWithAReason)
{
    EXPECT_EQ(os::StartProgram("praxo-host", ""), 0u);
    EXPECT_NE(os::GetLastErrorString().find("praxo-host"), std::string::npos);
    EXPECT_EQ(os::OpenProcessForWait(42), 0u);
    // No process handle was obtained before this, so 1 stands for none.
    EXPECT_FALSE(os::WaitForProcess(1));
    EXPECT_EQ(os::GetProcessExitCode(1), std::nullopt);
    // As with ShellExecute on Windows, a result of 32 or less means failure.
    EXPECT_LE(os::ShellExecuteFile("", "https://example.org/", ""), 32);
    EXPECT_EQ(os::ReadRegistryString(os::TRegistryRoot::LocalMachine, "\\Software", "x"),
              std::nullopt);
}
