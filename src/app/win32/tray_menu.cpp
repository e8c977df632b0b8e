#include "app/win32/tray_menu.h"

#include <string>

#include "app/win32/start_with_windows.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/whole_file.h"
#include "text/colour.h"
#include "ui/ui_menu.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {
namespace {

constexpr int StartWithWindowsItem = 2;
constexpr int WarningIcon = 48;

void tellRunKeyFailed(bool turningOn) {
  MessageBoxOptions box;
  box.text = turningOn ? "无法设置开机自动启动：当前用户的注册表启动项（Run）不能写入。启动器照常工作。"
                       : "无法取消开机自动启动：当前用户的注册表启动项（Run）不能写入。启动器照常工作。";
  box.icon = WarningIcon;
  box.centreOnOwner = false;
  box.background = DefaultBackground;
  box.opacity = 220;
  UiMessageBox::show(box);
}

// Turns starting with Windows the other way from what the registry says now.
void toggleStartWithWindows() {
  const std::wstring program = toWide(executablePath());
  const RunKey key;
  const bool on = !startsWithWindows(key, program);
  if (!setStartWithWindows(key, program, on)) tellRunKeyFailed(on);
}

bool menuOpen = false;

}  // namespace

void openTrayMenu(HWND owner, const TrayMenuActions& actions) {
  if (menuOpen) return;
  UiMenu menu;
  menu.setDefaultHighlight(ColourArgb(0xC0C0C0));
  const auto add = [&menu](const char* text, std::function<void()> handler) {
    menu.addItem(text, {}, MenuItemKind::Normal, std::move(handler), ColourArgb(0, 210),
                 ColourArgb(0xC0C0C0, 100));
  };
  add("显示主窗口", actions.show);
  add("开机自动启动", toggleStartWithWindows);
  add("退出", actions.exit);
  menu.setItemChecked(StartWithWindowsItem,
                      startsWithWindows(RunKey{}, toWide(executablePath())));
  // A menu of a notification-area icon needs its program in the foreground, or it could not
  // close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  menuOpen = true;
  menu.popUp(owner);
  menuOpen = false;
  PostMessageW(owner, WM_NULL, 0, 0);
}

}  // namespace tavo
