#pragma once
// A growable byte buffer with a read/write position, the body of every host message. Reads
// never go past the stored bytes: a short read raises EReadError instead of inventing data.

#include "common/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class EReadError : public Exception {
public:
    EReadError() : Exception("Stream read error") {}
};

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string Bytes) : FData(std::move(Bytes)) {}
    virtual ~TMemoryStream() = default;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    const std::string& Bytes() const { return FData; }
    std::size_t Size() const { return FData.size(); }
    std::size_t Position() const { return FPosition; }
    // Positions past the end are clamped to the end.
    void SetPosition(std::size_t Position);
    std::size_t Remaining() const { return FData.size() - FPosition; }
    void Clear();
    // Replaces the content; the position goes to 0.
    void SetBytes(std::string Bytes);
    // Hands the content over without copying it, leaving the stream empty.
    std::string TakeBytes();

    // Overwrites or extends at the position and moves it behind the written bytes.
    void Write(std::string_view Bytes);
    void WriteByte(std::uint8_t Value);
    void WriteInt32(std::int32_t Value);
    void WriteUInt32(std::uint32_t Value);

    // Reads exactly Count bytes or raises EReadError without moving.
    std::string ReadBytes(std::size_t Count);
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    // Everything from the position to the end.
    std::string ReadRest();

private:
    std::string FData;
    std::size_t FPosition = 0;
};

// A wire string: 32-bit little-endian signed length, then that many bytes, no terminator.
void WriteWireString(TMemoryStream& S, std::string_view Text);
// Raises EReadError for a negative length or one reaching past the data, before reading or
// allocating anything; the position then stays where it was.
std::string ReadWireString(TMemoryStream& S);
