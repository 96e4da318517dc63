#pragma once
// One host-link message as it crosses window.postMessage between the page that embeds the
// program and the program: a 16-byte header, then exactly the data a desktop WM_COPYDATA
// carries (time stamp, then body, see Transport.h). All integers are little-endian.
//
//   offset 0   4 bytes  magic "MDP1"
//   offset 4   4 bytes  message code (the desktop's dwData)
//   offset 8   4 bytes  sequence number: a request that awaits an answer carries a number of its
//                       own, its answer (code 4097) the same; 0 when no answer is awaited
//   offset 12  4 bytes  length of the data (the desktop's cbData), exactly what follows
//   offset 16  data

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t WebFrameHeaderSize = 16;
// Larger frames are refused before anything is copied; a translation file is a few KiB.
inline constexpr std::uint32_t MaxWebFrameData = 16u * 1024u * 1024u;

struct TWebFrame {
    std::uint32_t Code = 0;
    std::uint32_t Sequence = 0;
    std::string Data;
};

std::string EncodeWebFrame(std::uint32_t Code, std::uint32_t Sequence, std::string_view Data);

struct TWebFrameDecoded {
    TWebFrame Frame;
    // Why the bytes were refused; nullptr for a well-formed frame.
    const char* Refusal = nullptr;
};

// Refuses bytes shorter than the header, a wrong magic, a length that is not what follows or
// exceeds MaxWebFrameData, and data too short for the time stamp.
TWebFrameDecoded DecodeWebFrame(std::string_view Bytes);
