#pragma once
// Cuts a whole ITL stream into its terminated pieces. The pieces, the end of the cutting and
// the stream position it leaves are those of FindTextInStream called again and again from
// position 0, but the stream is read in large blocks and each piece is cut out of the block,
// rather than sought and read 256 bytes at a time per piece.

#include <istream>
#include <memory>
#include <string>
#include <string_view>

class TItlChunkReader {
public:
    // Moves the stream to its start; raises EStreamReadError for a stream that cannot.
    explicit TItlChunkReader(std::istream& Stream);

    struct TCount {
        std::size_t Chunks = 0;
        std::size_t Bytes = 0; // from the start to the end of the last piece
    };
    // How many pieces Next will give and how long they are together, for sizing the table
    // once: the stream is read through and then stands at its start again. Only before the
    // first Next. A stream that reads short before its end gives the pieces before that short
    // read, which is no more than a hint.
    TCount CountChunks();

    // The next piece, up to and including its terminator; it stays valid until the next call.
    // False once no terminator follows: the stream then stands where the last search left it.
    // Read errors of the stream propagate.
    bool Next(std::string_view& Chunk);

private:
    bool NextFromBuffer(std::string_view& Chunk);
    bool NextBySearch(std::string_view& Chunk);
    void Refill();

    std::istream& FStream;
    std::unique_ptr<char[]> FBuffer;
    std::size_t FSize = 0;        // bytes held in FBuffer
    std::size_t FBegin = 0;       // where the next piece starts in FBuffer
    std::size_t FScanFrom = 0;    // no terminator starts between FBegin and here
    std::streamoff FBufferAt = 0; // stream offset of FBuffer[0]
    bool FAtEnd = false;          // nothing follows the bytes held
    // The stream returned a short read before its end. Such a stream is cut by the stream
    // search itself from then on, which stops at a short read where the search would.
    bool FBySearch = false;
    std::string FSearched; // the piece found by the stream search
};
