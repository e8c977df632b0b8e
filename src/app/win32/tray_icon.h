#pragma once
// The notification-area icon the main window shows while it is minimised.
#include <windows.h>

#include <string_view>

#include "platform/win32/handles.h"

namespace tavo {

// Sent to the owner window for the icon's mouse events; lParam carries the mouse message.
inline constexpr UINT TrayMessage = WM_APP + 0x54;

// 1 left button released, 2 left double click, 3 right button released or context menu,
// 0 anything else.
int trayEventNumber(LPARAM mouseMessage);

// Brings a window hidden to the notification area back, restored and centred on the primary
// screen, in one step: it is never seen minimised, nor at its old place, on the way.
void restoreCentred(HWND window);

class TrayIcon {
 public:
  explicit TrayIcon(HWND owner);
  ~TrayIcon() { remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Adds the icon, or changes it when it is there.
  void show(HICON icon, std::string_view tooltip);
  void remove();

 private:
  HWND owner_;
  bool shown_ = false;
};

}  // namespace tavo
