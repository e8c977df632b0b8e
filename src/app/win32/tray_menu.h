#pragma once
// The notification-area icon's right-click menu, the toolkit's popup menu at the pointer:
// "显示主窗口", "开机自动启动" with a check mark while the user's Run key starts this tavo.exe
// (read from the registry each time the menu opens), and "退出", which closes the launcher as
// its close button does. A Run key that cannot be written is told in a message box, once for
// each choice that failed; the launcher goes on.
#include <windows.h>

#include <functional>

namespace tavo {

struct TrayMenuActions {
  std::function<void()> show;
  std::function<void()> exit;
};

// Runs until the menu closes; a chosen item's action runs after it is gone. A right click
// while the menu is open does not open a second one.
void openTrayMenu(HWND owner, const TrayMenuActions& actions);

}  // namespace tavo
