#pragma once
// Owner for WinINet handles.
#include <windows.h>
#include <wininet.h>

#include "platform/win32/handles.h"

namespace tavo {

inline HINTERNET nullInternet() { return nullptr; }

using InternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle, nullInternet>;

}  // namespace tavo
