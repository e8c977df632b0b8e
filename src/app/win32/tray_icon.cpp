#include "app/win32/tray_icon.h"

#include <shellapi.h>

#include <cwchar>

#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

constexpr UINT IconId = 1;

NOTIFYICONDATAW iconData(HWND owner) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = IconId;
  return data;
}

}  // namespace

int trayEventNumber(LPARAM mouseMessage) {
  switch (LOWORD(mouseMessage)) {
    case WM_LBUTTONUP: return 1;
    case WM_LBUTTONDBLCLK: return 2;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: return 3;
    default: return 0;
  }
}

void restoreCentred(HWND window) {
  WINDOWPLACEMENT place{};
  place.length = sizeof place;
  if (!GetWindowPlacement(window, &place)) {
    ShowWindow(window, SW_RESTORE);
    return;
  }
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &screen);
  const RECT& whole = screen.rcMonitor;
  RECT& normal = place.rcNormalPosition;
  const int width = normal.right - normal.left, height = normal.bottom - normal.top;
  const int x = whole.left + (whole.right - whole.left - width) / 2;
  const int y = whole.top + (whole.bottom - whole.top - height) / 2;
  // The placement of a window without WS_EX_TOOLWINDOW counts from the work area's corner.
  const int workX = screen.rcWork.left - whole.left, workY = screen.rcWork.top - whole.top;
  normal = {x - workX, y - workY, x - workX + width, y - workY + height};
  place.showCmd = SW_RESTORE;
  place.flags = 0;
  SetWindowPlacement(window, &place);
}

TrayIcon::TrayIcon(HWND owner) : owner_(owner) {}

void TrayIcon::show(HICON icon, std::string_view tooltip) {
  icon_ = icon;
  tooltip_ = toWide(tooltip);
  wanted_ = true;
  add();
}

bool TrayIcon::add() {
  NOTIFYICONDATAW data = iconData(owner_);
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  data.uCallbackMessage = TrayMessage;
  data.hIcon = icon_;
  std::wcsncpy(data.szTip, tooltip_.c_str(), std::size(data.szTip) - 1);
  if (shown_ && Shell_NotifyIconW(NIM_MODIFY, &data)) return true;
  shown_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  return shown_;
}

void TrayIcon::remove() {
  wanted_ = false;
  if (!shown_) return;
  NOTIFYICONDATAW data = iconData(owner_);
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

void TrayIcon::areaCreated() {
  if (!wanted_) return;
  // A broadcast that finds the icon still there changes it; one after a restart adds it.
  shown_ = true;
  add();
}

UINT taskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

}  // namespace tavo
