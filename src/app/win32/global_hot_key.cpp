#include "app/win32/global_hot_key.h"

#include "app/hot_key_setting.h"
#include "app/run_directory.h"
#include "app/win32/launcher.h"
#include "catalogue/settings_file.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/whole_file.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {
namespace {

constexpr int WarningIcon = 48;

std::optional<HotKey> settingOf(Launcher& l) {
  const std::string settings = readWholeFile(settingsFilePath(l.state.runDirectory), 1u << 20);
  return hotKeyFromSetting(iniValue(settings, SettingsSection, HotKeyKey));
}

// The window's top-left corner that centres it in the work area of the pointer's monitor.
POINT centredOnPointersMonitor(HWND window) {
  POINT pointer{};
  GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  RECT r{};
  GetWindowRect(window, &r);
  return {work.left + ((work.right - work.left) - (r.right - r.left)) / 2,
          work.top + ((work.bottom - work.top) - (r.bottom - r.top)) / 2};
}

void summon(Launcher& l) {
  HWND window = l.window;
  if (IsIconic(window) || !IsWindowVisible(window)) {
    ShowWindow(window, SW_SHOW);
    ShowWindow(window, SW_RESTORE);
  }
  const POINT at = centredOnPointersMonitor(window);
  SetWindowPos(window, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
  SetFocus(window);
  l.mainHost.tree().setFocus(&l.searchBox());
}

}  // namespace

bool registerGlobalHotKey(Launcher& l) {
  const std::optional<HotKey> key = settingOf(l);
  if (!key) return false;
  l.hotKey = *key;
  constexpr UINT NoRepeat = 0x4000;  // MOD_NOREPEAT: holding the key down summons once
  if (RegisterHotKey(l.window, HotKeyId, key->modifiers | NoRepeat, key->virtualKey)) return true;
  PostMessageW(l.window, HotKeyTakenMessage, 0, 0);
  return false;
}

void unregisterGlobalHotKey(HWND window) { UnregisterHotKey(window, HotKeyId); }

void hotKeyPressed(Launcher& l) {
  HWND window = l.window;
  const bool active = IsWindowVisible(window) && !IsIconic(window) &&
                      GetForegroundWindow() == window;
  if (active) {
    ShowWindow(window, SW_MINIMIZE);  // the state change hides it to the notification area
  } else {
    summon(l);
  }
}

void tellHotKeyTaken(Launcher& l) {
  MessageBoxOptions box;
  box.owner = l.window;
  box.text = "热键 " + hotKeyText(l.hotKey) + " 已被其他程序占用，启动器将不用热键，其余照常工作。";
  box.buttonSet = 0;
  box.icon = WarningIcon;
  box.background = DefaultBackground;
  box.opacity = 220;
  UiMessageBox::show(box);
}

}  // namespace tavo
