#pragma once
// Initialising the toolkit, its window class, dialog windows and the modal loop.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace tavo {

inline constexpr wchar_t UiWindowClass[] = L"TavoUiWindow";

// Once, before any host is bound: starts GDI+, reads the system's major version, creates the
// default font, registers "TavoUiWindow" and builds the edit boxes' shared menu. Later calls
// do nothing. False when GDI+ or the window class cannot be had.
bool initialiseToolkit();
bool toolkitInitialised();
int systemMajorVersion();

// Places and sizes in 96-dpi pixels: the window is made at the scale of its owner's screen,
// else of the desktop's.
struct DialogWindowOptions {
  HWND owner = nullptr;
  std::string title;           // GBK
  std::optional<int> x, y;     // default: centred in the work area
  int width = 380;
  int height = 250;
  std::wstring windowClass = UiWindowClass;
  DWORD style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
  DWORD extendedStyle = 0;
  bool showNow = false;
};

// A new native window with the program's small and big icons, not bound to a host yet.
HWND createDialogWindow(const DialogWindowOptions& options);

// Fetches, translates and dispatches every message of the thread, for all its windows, until
// `window` no longer exists. A quit message is put back for the outer loop and ends this one.
void runModalLoop(HWND window);
// The same, passing over the messages `drop` picks.
void runModalLoop(HWND window, const std::function<bool(const MSG&)>& drop);

// Waits `milliseconds` while dispatching the thread's messages; false when a quit message came.
bool waitDispatching(int milliseconds);

// The work area of the monitor that holds a point.
RECT workAreaAt(POINT point);

}  // namespace tavo
