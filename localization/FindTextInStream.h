#pragma once
// The stream search under the ITL reader: it cuts a stream into the pieces that end with a
// given terminator.

#include <istream>
#include <string>
#include <string_view>

// Reads Stream from its current position in blocks of 256 bytes until the bytes read contain
// SearchText (ASCII letters compared without case) or a block comes back short.
// Found: Status 0, Text holds the bytes from the start position up to and including the first
// occurrence, letters unchanged, and the stream stands right behind it.
// Not found: Status -1, Text is empty, and the stream stands at the start position plus the
// length of SearchText minus one (or at its end when that lies past it).
// An empty SearchText is never found. Read errors of the stream propagate. The stream must be
// seekable: a piece longer than 64 KB is read a second time rather than held while searching,
// so a huge file without the search text costs no memory.
void FindTextInStream(std::istream& Stream, std::string_view SearchText, int& Status,
                      std::string& Text);

// The same for a caller that knows the stream's current position, which saves asking for it.
void FindTextInStream(std::istream& Stream, std::string_view SearchText, std::streamoff Position,
                      int& Status, std::string& Text);
