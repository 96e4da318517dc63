#pragma once
// Path and file helpers of the host link. Paths may use either separator, so a Windows path
// handed over by a host means the same on every platform.

#include "hostlink/MemoryStream.h"

#include <memory>
#include <string>

// The translation file's name for an executable: its extension replaced by ".itl" (appended
// when it has none), so C:\Apps\Mondel.exe gives C:\Apps\Mondel.itl and /opt/mondel gives
// /opt/mondel.itl.
std::string ItlFileName(const std::string& ExePath);

// The directory of Path with exactly one trailing separator, the one the path itself uses
// (a backslash when it has none).
std::string DirectoryWithSeparator(const std::string& Path);

// The whole file in a stream at position 0; nullptr when it cannot be opened or read.
std::unique_ptr<TMemoryStream> ReadWholeFile(const std::string& Path);
