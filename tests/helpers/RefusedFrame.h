#pragma once
// Writes Frame to a window's socket and expects the window to close the connection without an
// answer, as it does with every frame it refuses.

#include "platform/posix/PosixSocket.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <string>
#include <sys/socket.h>

inline void ExpectRefusedWithoutAnswer(const std::string& SocketPath, const std::string& Frame)
{
    int Errno = 0;
    os::posix::TFd Fd(os::posix::ConnectTo(SocketPath, Errno));
    ASSERT_EQ(send(Fd.Get(), Frame.data(), Frame.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(Frame.size()));
    pollfd P{Fd.Get(), POLLIN, 0};
    ASSERT_EQ(poll(&P, 1, 3000), 1);
    char Byte = 0;
    EXPECT_EQ(recv(Fd.Get(), &Byte, 1, 0), 0) << "closed without an answer";
}
