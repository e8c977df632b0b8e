#include "app/win32/folder_following.h"

#include <algorithm>

#include "app/win32/launcher.h"
#include "app/win32/main_keyboard.h"
#include "generated/builtin_pictures.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {
namespace {

constexpr int WarningIcon = 48;

std::int64_t nowMs() { return static_cast<std::int64_t>(win32::monotonicMs()); }

void armSettleTimer(Launcher& l) {
  const std::int64_t in = l.folderChanges.nextDueIn(nowMs());
  if (in < 0) return;
  SetTimer(l.window, FolderSettleTimer, static_cast<UINT>(std::max<std::int64_t>(in, 1)), nullptr);
}

}  // namespace

void tellWatchFailed(Launcher& l, WPARAM category) {
  if (l.watchFailureTold || l.closing) return;
  l.watchFailureTold = true;
  MessageBoxOptions box;
  box.owner = l.window;
  box.text = "无法跟踪文件夹“" + l.store->folderOf(static_cast<int>(category)) +
             "”的变化。其他程序在其中做的改动，要在切换分类或刷新后才会显示；"
             "启动器其余照常工作。";
  box.buttonSet = 0;
  box.icon = WarningIcon;
  box.background = DefaultBackground;
  box.opacity = 220;
  UiMessageBox::show(box);
}

void startFollowingFolders(Launcher& l) {
  std::vector<std::string> folders;
  for (int k = 1; k <= CategoryCount; ++k) folders.push_back(l.store->folderOf(k));
  HWND window = l.window;
  l.folderWatch = std::make_unique<FolderWatch>(
      l.state.runDirectory + "\\", std::move(folders), [window](int folder, bool watched) {
        return PostMessageW(window, FolderChangedMessage, folder + 1, watched ? 1 : 0) != FALSE;
      });
  if (!l.folderWatch->parentWatched()) PostMessageW(window, FolderChangedMessage, 1, 0);
}

void folderChanged(Launcher& l, WPARAM category, LPARAM watched) {
  if (!l.folderWatch || l.closing) return;
  const int k = static_cast<int>(category);
  if (!watched) {
    if (!l.watchFailureTold) PostMessageW(l.window, WatchFailedMessage, category, 0);
    return;
  }
  l.folderWatch->noticed(k - 1);
  l.folderChanges.noticed(k, nowMs());
  armSettleTimer(l);
}

// Reloads run one at a time: a reload's icon lookups handle messages, this timer's among them.
// What changed in the folder is drawn first; only then are the targets of the whole category
// asked again (some 20 ms for 2,000 entries), and what that changes is drawn after.
void folderChangesSettled(Launcher& l) {
  KillTimer(l.window, FolderSettleTimer);
  for (int k : l.folderChanges.due(nowMs())) {
    if (k != l.state.launcher.currentCategory || !l.laidOut) continue;
    l.commands->folderChanged(k, TargetsChecked::ReadAfresh);
    entriesReloaded(l);
    if (IsWindowVisible(l.window)) l.mainHost.paintPending();
    if (l.commands->folderChanged(k, TargetsChecked::All)) entriesReloaded(l);
  }
  armSettleTimer(l);
}

}  // namespace tavo
