#include "hostlink/WebFrame.h"

#include "hostlink/Transport.h"

namespace {

constexpr std::string_view Magic = "MDP1";

void PutUInt32(std::string& Out, std::uint32_t Value)
{
    for (int Shift = 0; Shift < 32; Shift += 8)
        Out.push_back(static_cast<char>((Value >> Shift) & 0xFF));
}

std::uint32_t GetUInt32(std::string_view Bytes, std::size_t Offset)
{
    std::uint32_t Value = 0;
    for (int I = 3; I >= 0; --I)
        Value = (Value << 8) | static_cast<unsigned char>(Bytes[Offset + static_cast<std::size_t>(I)]);
    return Value;
}

} // namespace

std::string EncodeWebFrame(std::uint32_t Code, std::uint32_t Sequence, std::string_view Data)
{
    std::string Out(Magic);
    PutUInt32(Out, Code);
    PutUInt32(Out, Sequence);
    PutUInt32(Out, static_cast<std::uint32_t>(Data.size()));
    Out.append(Data);
    return Out;
}

TWebFrameDecoded DecodeWebFrame(std::string_view Bytes)
{
    TWebFrameDecoded Result;
    if (Bytes.size() < WebFrameHeaderSize) {
        Result.Refusal = "shorter than the frame header";
        return Result;
    }
    if (Bytes.substr(0, Magic.size()) != Magic) {
        Result.Refusal = "not a host-link frame";
        return Result;
    }
    const std::uint32_t Length = GetUInt32(Bytes, 12);
    if (Length > MaxWebFrameData) {
        Result.Refusal = "longer than a frame may be";
        return Result;
    }
    if (Length != Bytes.size() - WebFrameHeaderSize) {
        Result.Refusal = "its length is not what follows";
        return Result;
    }
    if (Length < TimeStampSize) {
        Result.Refusal = "no time stamp";
        return Result;
    }
    Result.Frame.Code = GetUInt32(Bytes, 4);
    Result.Frame.Sequence = GetUInt32(Bytes, 8);
    Result.Frame.Data.assign(Bytes.substr(WebFrameHeaderSize));
    return Result;
}
