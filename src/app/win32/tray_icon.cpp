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

TrayIcon::TrayIcon(HWND owner) : owner_(owner) {}

void TrayIcon::show(HICON icon, std::string_view tooltip) {
  NOTIFYICONDATAW data = iconData(owner_);
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  data.uCallbackMessage = TrayMessage;
  data.hIcon = icon;
  const std::wstring tip = toWide(tooltip);
  std::wcsncpy(data.szTip, tip.c_str(), std::size(data.szTip) - 1);
  if (shown_ && Shell_NotifyIconW(NIM_MODIFY, &data)) return;
  shown_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void TrayIcon::remove() {
  if (!shown_) return;
  NOTIFYICONDATAW data = iconData(owner_);
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

}  // namespace tavo
