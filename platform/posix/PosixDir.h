#pragma once
// The per-user directory that holds message-window sockets, their records, mutex files and
// exit records. It must be a real directory owned by this user that no one else can enter;
// anything else is refused, since a peer could otherwise plant or read our sockets.

#include <optional>
#include <string>

namespace os::posix {

enum class TDirCheck { Cached, Again };

// The directory (created 0700 when missing): $MONDEL_OS_DIR when set; else
// $XDG_RUNTIME_DIR/mondel-windows, or /tmp/mondel-<uid> without it, unless that is not private
// to the user (another user made it first), and then ~/.local/state/mondel-windows. No value,
// with the last error naming each place and why it failed, when none can be used. The choice is
// remembered until the environment names other places or Again asks for a fresh check.
std::optional<std::string> PrivateDir(TDirCheck Check = TDirCheck::Cached);

// Writes Text to Path with mode 0600 whatever the umask, aside first and then renamed, so a
// reader never sees half of it. False, with the last error set, on failure.
bool WritePrivateFile(const std::string& Path, const std::string& Text);

// The bytes of Path when it is a regular file of this user of at most Limit bytes, opened
// without following a link and without waiting (a planted FIFO or device is just refused).
std::optional<std::string> ReadPrivateFile(const std::string& Path, std::size_t Limit);

// Name bytes made safe for a file name: letters, digits, '.', '_' and '-' stay, all else is %XX.
std::string EscapeName(const std::string& Name);
std::string UnescapeName(const std::string& Escaped);

} // namespace os::posix
