#pragma once
// The few stream operations the ITL reader needs, on any std::istream. A read error of the
// stream is never mistaken for its end: a stream whose exception mask includes badbit raises
// its own error, any other raises EStreamReadError.

#include "common/Exceptions.h"

#include <cstddef>
#include <istream>
#include <string>

class EStreamReadError : public Exception {
public:
    explicit EStreamReadError(std::string Message = "Stream read error")
        : Exception(std::move(Message))
    {}
};

// The current read position; raises EStreamReadError for a failed or unseekable stream.
std::streamoff StreamPosition(std::istream& Stream);

// Moves to Position. A position past the end (or before the start) leaves the stream at its
// end, where the next read returns nothing, as for a position past the end of a file.
void SetStreamPosition(std::istream& Stream, std::streamoff Position);

// Reads up to Count bytes into Buffer and returns how many came; fewer only at the end.
std::size_t ReadBlock(std::istream& Stream, char* Buffer, std::size_t Count);
