#pragma once
// The bytes of one message on its way between windows: the code travels beside the data, the
// data is the time stamp (Time, then Date, 32-bit little-endian each) followed by the body.

#include "hostlink/MessageStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

inline constexpr std::size_t TimeStampSize = 8;

// The data of Msg: 8 bytes of time stamp, then the body.
std::string PackMessageData(const TPraxoMessageStream& Msg);

// Rebuilds a received message (body at position 0, the sender known only by its window);
// nullptr for data shorter than the time stamp.
std::unique_ptr<TPraxoMessageStream> UnpackMessage(TkdbCustomDemon* Demon, TWireHandle SenderWindow,
                                                   std::int32_t MsgCode, std::string_view Data);
