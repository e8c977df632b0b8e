#pragma once
// The notification-area icon the main window shows while it is minimised.
#include <windows.h>

#include <string>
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

  // Adds the icon, or changes it when it is there. When the notification area cannot take it
  // (it is not there yet), the icon stays wanted and is added when the area comes.
  void show(HICON icon, std::string_view tooltip);
  void remove();
  // The notification area was made anew (Explorer started or restarted, which broadcasts
  // taskbarCreatedMessage): icons of the old one are gone, so a wanted icon is added again.
  void areaCreated();
  bool shown() const { return shown_; }

 private:
  bool add();

  HWND owner_;
  HICON icon_ = nullptr;
  std::wstring tooltip_;
  bool wanted_ = false;
  bool shown_ = false;
};

// Broadcast to every top-level window when the notification area is made.
UINT taskbarCreatedMessage();

}  // namespace tavo
