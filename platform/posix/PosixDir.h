#pragma once
// The per-user directory that holds message-window sockets, their records, mutex files and
// exit records. It must be a real directory owned by this user that no one else can enter;
// anything else is refused, since a peer could otherwise plant or read our sockets.

#include <optional>
#include <string>

namespace os::posix {

// The directory (created 0700 when missing): $MONDEL_OS_DIR when set, else
// $XDG_RUNTIME_DIR/mondel-windows, else /tmp/mondel-<uid>. No value, with the last error set,
// when it cannot be created or fails the ownership and permission checks.
std::optional<std::string> PrivateDir();

// Name bytes made safe for a file name: letters, digits, '.', '_' and '-' stay, all else is %XX.
std::string EscapeName(const std::string& Name);
std::string UnescapeName(const std::string& Escaped);

} // namespace os::posix
