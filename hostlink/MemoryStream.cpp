#include "hostlink/MemoryStream.h"

#include <algorithm>
#include <limits>
#include <utility>

void TMemoryStream::SetPosition(std::size_t Position)
{
    FPosition = std::min(Position, FData.size());
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::SetBytes(std::string Bytes)
{
    FData = std::move(Bytes);
    FPosition = 0;
}

std::string TMemoryStream::TakeBytes()
{
    FPosition = 0;
    return std::exchange(FData, {});
}

void TMemoryStream::Write(std::string_view Bytes)
{
    const std::size_t Overlap = std::min(Bytes.size(), FData.size() - FPosition);
    FData.replace(FPosition, Overlap, Bytes);
    FPosition += Bytes.size();
}

void TMemoryStream::WriteByte(std::uint8_t Value)
{
    const char C = static_cast<char>(Value);
    Write(std::string_view(&C, 1));
}

void TMemoryStream::WriteUInt32(std::uint32_t Value)
{
    // Little-endian whatever the host byte order, so the layout is the same on every platform.
    const char Bytes[4] = {static_cast<char>(Value & 0xFF), static_cast<char>((Value >> 8) & 0xFF),
                           static_cast<char>((Value >> 16) & 0xFF),
                           static_cast<char>((Value >> 24) & 0xFF)};
    Write(std::string_view(Bytes, 4));
}

void TMemoryStream::WriteInt32(std::int32_t Value)
{
    WriteUInt32(static_cast<std::uint32_t>(Value));
}

std::string TMemoryStream::ReadBytes(std::size_t Count)
{
    if (Count > Remaining())
        throw EReadError();
    std::string Result = FData.substr(FPosition, Count);
    FPosition += Count;
    return Result;
}

std::uint8_t TMemoryStream::ReadByte()
{
    return static_cast<std::uint8_t>(ReadBytes(1)[0]);
}

std::uint32_t TMemoryStream::ReadUInt32()
{
    const std::string B = ReadBytes(4);
    std::uint32_t Value = 0;
    for (int I = 3; I >= 0; --I)
        Value = (Value << 8) | static_cast<std::uint8_t>(B[static_cast<std::size_t>(I)]);
    return Value;
}

std::int32_t TMemoryStream::ReadInt32()
{
    return static_cast<std::int32_t>(ReadUInt32());
}

std::string TMemoryStream::ReadRest()
{
    return ReadBytes(Remaining());
}

void WriteWireString(TMemoryStream& S, std::string_view Text)
{
    if (Text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EPraxo("String too long for a message");
    S.WriteInt32(static_cast<std::int32_t>(Text.size()));
    S.Write(Text);
}

std::string ReadWireString(TMemoryStream& S)
{
    const std::size_t Start = S.Position();
    const std::int32_t Length = S.ReadInt32();
    if (Length < 0 || static_cast<std::size_t>(Length) > S.Remaining()) {
        S.SetPosition(Start);
        throw EReadError();
    }
    return S.ReadBytes(static_cast<std::size_t>(Length));
}
