// The POSIX message-window receiver on arbitrary bytes: one connection to a real window of this
// process carries the input, written in pieces with the event loop running between them, as a
// peer's bytes arrive. The receiver must answer exactly the well-formed frames, one after
// another, each with its handler's result, and nothing else; a model worked out from the bytes
// alone says which.
//
// Input: byte 0 bit 0 puts the window's own handle into the first target field, bit 1 makes
// the first cbData the number of bytes that follow its header (both help the fuzzer past the
// refusals), bits 2-3 the size of the pieces (all at once, 1, 7 or 64 bytes); the rest is what
// the peer writes before it closes its side.

#include "fuzz/ScratchOsDir.h"
#include "platform/OsServices.h"
#include "platform/posix/PosixFrame.h"
#include "platform/posix/PosixSocket.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

struct TCall {
    os::THandle Sender = 0;
    std::uintptr_t DwData = 0;
    std::string Body;
};

std::vector<TCall> Calls;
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

// The frames the receiver must answer: one after another while each is well-formed and
// complete, up to one whose piece already carried bytes past its end (a sender waits for the
// answer before it writes more).
std::vector<TCall> ExpectedCalls(const std::string& Bytes, std::size_t Piece)
{
    std::vector<TCall> Calls;
    std::size_t At = 0;
    while (Bytes.size() - At >= os::posix::kRequestHeaderSize) {
        if (Bytes.compare(At, 4, "MDW1") != 0 ||
            Get32(Bytes, At + 4) != os::posix::kCopyDataMessage || Get32(Bytes, At + 8) != Window)
            break;
        const std::uint32_t CbData = Get32(Bytes, At + 24);
        const std::size_t End = At + os::posix::kRequestHeaderSize + CbData;
        if (CbData > os::kMaxCopyData || Get64(Bytes, At + 16) > 0xFFFFFFFFu || End > Bytes.size())
            break;
        Calls.push_back({Get32(Bytes, At + 12), static_cast<std::uintptr_t>(Get64(Bytes, At + 16)),
                         Bytes.substr(At + os::posix::kRequestHeaderSize, CbData)});
        if (std::min(Bytes.size(), (End + Piece - 1) / Piece * Piece) > End)
            break;
        At = End;
    }
    return Calls;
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
            Calls.push_back({Sender, Data.dwData,
                             std::string(static_cast<const char*>(Data.lpData), Data.cbData)});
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

    // Larger inputs would reach the receiver in reads of its own size: not this harness's case.
    if (Frame.size() > 60000)
        return 0;
    constexpr std::size_t kPieces[] = {60000, 1, 7, 64};
    const std::size_t Piece = kPieces[(Data[0] >> 2) & 3];

    int Errno = 0;
    os::posix::TFd Peer(os::posix::ConnectTo(SocketPath, Errno));
    if (Peer.Get() < 0)
        std::abort();
    // Each piece must sit in the socket before the window reads, so nothing waits.
    const int Buffer = static_cast<int>(Frame.size()) + 4096;
    setsockopt(Peer.Get(), SOL_SOCKET, SO_SNDBUFFORCE, &Buffer, sizeof Buffer);
    Calls.clear();
    for (std::size_t At = 0; At < Frame.size(); At += Piece) {
        const std::size_t Size = std::min(Piece, Frame.size() - At);
        // The window may already have closed a refused connection.
        if (send(Peer.Get(), Frame.data() + At, Size, MSG_NOSIGNAL) != static_cast<ssize_t>(Size))
            break;
        os::ProcessPendingMessages();
    }
    shutdown(Peer.Get(), SHUT_WR);
    os::ProcessPendingMessages();
    std::string Replies;
    char Reply[256];
    for (ssize_t Got; (Got = recv(Peer.Get(), Reply, sizeof Reply, MSG_DONTWAIT)) > 0;)
        Replies.append(Reply, static_cast<std::size_t>(Got));

    const std::vector<TCall> Expected = ExpectedCalls(Frame, Piece);
    if (Calls.size() != Expected.size() || Replies.size() != Expected.size() * os::posix::kReplySize)
        std::abort();
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        if (Calls[I].Sender != Expected[I].Sender || Calls[I].DwData != Expected[I].DwData ||
            Calls[I].Body != Expected[I].Body)
            std::abort();
        std::array<unsigned char, os::posix::kReplySize> Answer{};
        std::memcpy(Answer.data(), Replies.data() + I * Answer.size(), Answer.size());
        if (os::posix::DecodeReply(Answer) !=
            (static_cast<std::intptr_t>(Expected[I].Body.size()) ^ 0x5A5A))
            std::abort();
    }
    return 0;
}
