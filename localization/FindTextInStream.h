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
// Not found: Status -1, Text holds every byte read, and the stream stands at the start
// position plus the length of SearchText minus one (or at its end when that lies past it).
// An empty SearchText is never found. Read errors of the stream propagate.
void FindTextInStream(std::istream& Stream, std::string_view SearchText, int& Status,
                      std::string& Text);
