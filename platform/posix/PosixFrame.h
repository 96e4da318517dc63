#pragma once
// The frames that carry one WM_COPYDATA over a message-window socket (layout in
// docs/os-layer.md). All integers are little-endian.

#include "platform/OsServices.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace os::posix {

inline constexpr std::size_t kRequestHeaderSize = 28;
inline constexpr std::size_t kReplySize = 12;
inline constexpr std::uint32_t kCopyDataMessage = 0x004A;
// Message codes are 32-bit numbers; the field is wider only to match dwData's size.
inline constexpr std::uint64_t kMaxDwData = 0xFFFFFFFFu;

struct TRequestHeader {
    THandle Target = 0;
    THandle Sender = 0;
    std::uint64_t DwData = 0;
    std::uint32_t CbData = 0;
};

// Header and body of a request, ready to be written.
std::string EncodeRequest(THandle Target, THandle Sender, const TCopyData& Data);

// The header, or no value when the magic or message is wrong, cbData exceeds kMaxCopyData or
// dwData kMaxDwData.
std::optional<TRequestHeader>
DecodeRequestHeader(const std::array<unsigned char, kRequestHeaderSize>& Bytes);

std::array<unsigned char, kReplySize> EncodeReply(std::int64_t Result);
std::optional<std::int64_t> DecodeReply(const std::array<unsigned char, kReplySize>& Bytes);

} // namespace os::posix
