// Received host messages on arbitrary bytes: unpacking, then every way the host link reads a
// body (quit flag, parameter lines, entity records, answers with numbers, files and strings).
// A body that is too short may only raise the stream's read error.
//
// Input: bytes 0-3 are the message code (little-endian), the rest is the message data.

#include "hostlink/MessageStream.h"
#include "hostlink/TextLines.h"
#include "hostlink/Transport.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace {

// Runs one reader on a fresh copy of the body; a read error is the expected refusal.
void Decode(const TPraxoMessageStream& Msg, const std::function<void(TPraxoMessageStream&)>& Read)
{
    TPraxoMessageStream Copy(nullptr);
    Copy.AssignMessage(Msg);
    try {
        Read(Copy);
    } catch (const EReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 4)
        return 0;
    const std::int32_t Code = static_cast<std::int32_t>(Data[0] | Data[1] << 8 | Data[2] << 16 |
                                                        static_cast<std::uint32_t>(Data[3]) << 24);
    const std::string_view Bytes(reinterpret_cast<const char*>(Data + 4), Size - 4);
    const auto Msg = UnpackMessage(nullptr, 1, Code, Bytes);
    if (!Msg)
        return 0;

    Decode(*Msg, [](TPraxoMessageStream& S) { (void)S.ReadByte(); });
    Decode(*Msg, [](TPraxoMessageStream& S) { (void)SplitLines(S.ReadRest()); });
    Decode(*Msg, [](TPraxoMessageStream& S) {
        while (S.Remaining() > 0) {
            TEntity Entity(nullptr);
            Entity.ReadFromStream(S);
        }
    });
    Decode(*Msg, [](TPraxoMessageStream& S) {
        (void)S.ReadUInt32();
        if (S.ReadByte() != 0)
            (void)S.ReadRest();
    });
    Decode(*Msg, [](TPraxoMessageStream& S) {
        while (S.Remaining() > 0)
            (void)S.ReadString();
    });
    return 0;
}
