#pragma once
#include <windows.h>

namespace tavo {

struct Launcher;

inline constexpr wchar_t MainWindowClass[] = L"TavoMainWindow";
inline constexpr char MainWindowText[] = "Tavo菜单工具 vs 1.3";

// Creates the launcher's main window; its creation sets the launcher up and lays the window out.
HWND createMainWindow(HINSTANCE instance, Launcher& launcher);

}  // namespace tavo
