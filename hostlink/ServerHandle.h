#pragma once
// Which host this program talks to: the host's window names end in a handle text taken from
// the registry or, failing that, from a "/serverhandle=" switch.

#include <string>
#include <vector>

inline constexpr const char* ServerWindowClass = "ThisIsThePraxoServerComponentWindowClass";
inline constexpr const char* ServerWindowName = "ThisIsThePraxoServerComponentWindow";
inline constexpr const char* ServerHandleSwitch = "/serverhandle=";

// RegistryValue wins unless it is empty or "00000000"; otherwise the last argument whose lower
// case starts with "/serverhandle=" gives the rest of its lower case; otherwise RegistryValue.
std::string ServerHandleText(const std::string& RegistryValue,
                             const std::vector<std::string>& Arguments);

// The registry value "ViewerHandle" of the Praxo demon key; empty when missing.
std::string ReadViewerHandle();

// True for an argument that selects the host and so stays out of the parameter list. Only the
// exact lower-case spelling counts here, unlike in ServerHandleText.
bool IsServerHandleSwitch(const std::string& Argument);
