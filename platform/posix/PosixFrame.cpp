#include "platform/posix/PosixFrame.h"

#include <cstring>

namespace os::posix {
namespace {

constexpr char kRequestMagic[4] = {'M', 'D', 'W', '1'};
constexpr char kReplyMagic[4] = {'M', 'D', 'R', '1'};

template <typename T> void Put(unsigned char* At, T Value)
{
    for (std::size_t I = 0; I < sizeof(T); ++I)
        At[I] = static_cast<unsigned char>(static_cast<std::uint64_t>(Value) >> (8 * I));
}

template <typename T> T Get(const unsigned char* At)
{
    std::uint64_t Value = 0;
    for (std::size_t I = 0; I < sizeof(T); ++I)
        Value |= static_cast<std::uint64_t>(At[I]) << (8 * I);
    return static_cast<T>(Value);
}

} // namespace

std::string EncodeRequest(THandle Target, THandle Sender, const TCopyData& Data)
{
    std::string Frame(kRequestHeaderSize + Data.cbData, '\0');
    auto* At = reinterpret_cast<unsigned char*>(Frame.data());
    std::memcpy(At, kRequestMagic, 4);
    Put<std::uint32_t>(At + 4, kCopyDataMessage);
    Put<std::uint32_t>(At + 8, Target);
    Put<std::uint32_t>(At + 12, Sender);
    Put<std::uint64_t>(At + 16, Data.dwData);
    Put<std::uint32_t>(At + 24, Data.cbData);
    if (Data.cbData > 0)
        std::memcpy(At + kRequestHeaderSize, Data.lpData, Data.cbData);
    return Frame;
}

std::optional<TRequestHeader>
DecodeRequestHeader(const std::array<unsigned char, kRequestHeaderSize>& Bytes)
{
    if (std::memcmp(Bytes.data(), kRequestMagic, 4) != 0 ||
        Get<std::uint32_t>(Bytes.data() + 4) != kCopyDataMessage)
        return std::nullopt;
    TRequestHeader Header;
    Header.Target = Get<std::uint32_t>(Bytes.data() + 8);
    Header.Sender = Get<std::uint32_t>(Bytes.data() + 12);
    Header.DwData = Get<std::uint64_t>(Bytes.data() + 16);
    Header.CbData = Get<std::uint32_t>(Bytes.data() + 24);
    if (Header.CbData > kMaxCopyData || Header.DwData > kMaxDwData)
        return std::nullopt;
    return Header;
}

std::array<unsigned char, kReplySize> EncodeReply(std::int64_t Result)
{
    std::array<unsigned char, kReplySize> Bytes{};
    std::memcpy(Bytes.data(), kReplyMagic, 4);
    Put<std::uint64_t>(Bytes.data() + 4, static_cast<std::uint64_t>(Result));
    return Bytes;
}

std::optional<std::int64_t> DecodeReply(const std::array<unsigned char, kReplySize>& Bytes)
{
    if (std::memcmp(Bytes.data(), kReplyMagic, 4) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(Get<std::uint64_t>(Bytes.data() + 4));
}

} // namespace os::posix
