#pragma once
// The one place that includes <windows.h> for the Windows backend, trimmed to what it needs.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/OsServices.h"

#include <cstdint>
#include <windows.h>

namespace os::win32 {

// Window and kernel handles carry 32 significant bits (so 32- and 64-bit programs can share
// them); widening sign-extends, as the system's own LongToHandle does.
inline THandle ToHandle(HWND Window)
{
    return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(Window));
}

inline HWND ToHwnd(THandle Window)
{
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(Window)));
}

inline std::uint32_t ToKernel32(HANDLE Object)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Object));
}

inline HANDLE FromKernel32(std::uint32_t Object)
{
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(static_cast<std::int32_t>(Object)));
}

} // namespace os::win32
