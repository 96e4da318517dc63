// The POSIX message-window receiver on arbitrary bytes: one connection to a real window of this
// process carries the input, the window serves it as any incoming connection (header check,
// body in chunks, handler, reply). The handler must run exactly for a well-formed frame, see
// exactly its bytes, and its result must come back; everything else gets no reply.
//
// Input: byte 0 bit 0 puts the window's own handle into the target field, bit 1 makes cbData
// the number of body bytes that follow (both help the fuzzer past the refusals); the rest is
// what the peer writes before it closes its side.

#include "fuzz/ScratchOsDir.h"
#include "platform/OsServices.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct TCall {
    bool Called = false;
    os::THandle Sender = 0;
    std::uintptr_t DwData = 0;
    std::string Body;
};

TCall LastCall;
os::THandle Window = 0;
std::string SocketPath;

std::uint32_t Get32(const std::string& Bytes, std::size_t At)
{
    std::uint32_t Value = 0;
    for (std::size_t I = 0; I < 4; ++I)
        Value |= static_cast<std::uint32_t>(static_cast<unsigned char>(Bytes[At + I])) << (8 * I);
    return Value;
}

std::uint64_t Get64(const std::string& Bytes, std::size_t At)
{
    return Get32(Bytes, At) | static_cast<std::uint64_t>(Get32(Bytes, At + 4)) << 32;
}

void Put32(std::string& Bytes, std::size_t At, std::uint32_t Value)
{
    for (std::size_t I = 0; I < 4; ++I)
        Bytes[At + I] = static_cast<char>(Value >> (8 * I));
}

// What the receiver must accept, worked out from the bytes alone.
bool WellFormed(const std::string& Frame)
{
    if (Frame.size() < os::posix::kRequestHeaderSize || Frame.compare(0, 4, "MDW1") != 0 ||
        Get32(Frame, 4) != os::posix::kCopyDataMessage || Get32(Frame, 8) != Window)
        return false;
    const std::uint32_t CbData = Get32(Frame, 24);
    return CbData <= os::kMaxCopyData &&
           Frame.size() - os::posix::kRequestHeaderSize >= static_cast<std::size_t>(CbData);
}

void CheckReplyDecoding(const std::string& Bytes)
{
    if (Bytes.size() < os::posix::kReplySize)
        return;
    std::array<unsigned char, os::posix::kReplySize> Reply{};
    std::memcpy(Reply.data(), Bytes.data(), Reply.size());
    if (os::posix::DecodeReply(Reply).has_value() != (Bytes.compare(0, 4, "MDR1") == 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string Dir = MakeScratchOsDir("mondel-fuzz-frame");
    if (!os::RegisterWindowClass("FuzzFrameClass"))
        std::abort();
    Window = os::CreateMessageWindow(
        "FuzzFrameClass", "Target", [](os::THandle Sender, const os::TCopyData& Data) {
            LastCall = {true, Sender, Data.dwData,
                        std::string(static_cast<const char*>(Data.lpData), Data.cbData)};
            return static_cast<std::intptr_t>(Data.cbData) ^ 0x5A5A;
        });
    if (Window == 0)
        std::abort();
    char Name[32];
    std::snprintf(Name, sizeof Name, "/win-%08x.sock", Window);
    SocketPath = Dir + Name;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 1)
        return 0;
    std::string Frame(reinterpret_cast<const char*>(Data + 1), Size - 1);
    CheckReplyDecoding(Frame);
    if ((Data[0] & 1) && Frame.size() >= 12)
        Put32(Frame, 8, Window);
    if ((Data[0] & 2) && Frame.size() >= os::posix::kRequestHeaderSize)
        Put32(Frame, 24, static_cast<std::uint32_t>(Frame.size() - os::posix::kRequestHeaderSize));

    int Errno = 0;
    os::posix::TFd Peer(os::posix::ConnectTo(SocketPath, Errno));
    if (Peer.Get() < 0)
        std::abort();
    // The whole input must sit in the socket before the window reads, so nothing waits.
    const int Buffer = static_cast<int>(Frame.size()) + 4096;
    setsockopt(Peer.Get(), SOL_SOCKET, SO_SNDBUFFORCE, &Buffer, sizeof Buffer);
    if (!Frame.empty() && send(Peer.Get(), Frame.data(), Frame.size(), MSG_NOSIGNAL) !=
                              static_cast<ssize_t>(Frame.size()))
        return 0; // larger than the socket takes at once: not this harness's case
    shutdown(Peer.Get(), SHUT_WR);

    LastCall = {};
    os::ProcessPendingMessages();
    char Reply[64];
    const ssize_t Got = recv(Peer.Get(), Reply, sizeof Reply, MSG_DONTWAIT);

    if (LastCall.Called != WellFormed(Frame))
        std::abort();
    if (!LastCall.Called) {
        if (Got > 0)
            std::abort(); // a refused frame gets no answer
        return 0;
    }
    const std::uint32_t CbData = Get32(Frame, 24);
    if (LastCall.Sender != Get32(Frame, 12) ||
        LastCall.DwData != static_cast<std::uintptr_t>(Get64(Frame, 16)) ||
        LastCall.Body != Frame.substr(os::posix::kRequestHeaderSize, CbData))
        std::abort();
    std::array<unsigned char, os::posix::kReplySize> Answer{};
    if (Got != static_cast<ssize_t>(Answer.size()))
        std::abort();
    std::memcpy(Answer.data(), Reply, Answer.size());
    if (os::posix::DecodeReply(Answer) != (static_cast<std::intptr_t>(CbData) ^ 0x5A5A))
        std::abort();
    return 0;
}
