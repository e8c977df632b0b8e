#pragma once
#include <windows.h>

namespace tavo {

struct SharedState;

inline constexpr wchar_t MainWindowClass[] = L"TavoMainWindow";

// Creates the launcher's main window; its creation runs the window set-up on state.
HWND createMainWindow(HINSTANCE instance, SharedState& state);

}  // namespace tavo
