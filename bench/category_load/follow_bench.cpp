// Following a category folder of 2,000 shortcuts to real executables of the prefix, under Wine,
// on the launcher's path: the folder watch, the settling of its notices, the category store's
// reload from the folder and the icon grid on a layered 900 x 635 host. Each round changes one
// file from outside (a shortcut copied in, then deleted again, in turn) and times, from the
// watching thread's wake-up (the notification): the window thread's notice, the reload done
// (targets checked only for the files read afresh), the grid on screen (drawn at once, as the
// launcher does), and the reload that checks every target after it done and drawn. Then the
// processor time the whole process takes while nothing changes, with the watch and without it.
// With "unchecked" as a third argument, targets are not checked (to see what the checks cost).
//   scripts/wine-run.sh build/win/bench/category_load/tavo-follow-bench.exe [ENTRIES [ROUNDS
//   [unchecked]]]
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/win32/icon_grid_entries.h"
#include "app/win32/icon_lookup.h"
#include "catalogue/category_store.h"
#include "catalogue/change_settle.h"
#include "app/win32/icon_grid_pictures.h"
#include "load_corpus.h"
#include "load_window.h"
#include "platform/win32/folder_watch.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/target_presence.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/toolkit.h"

namespace tavo {
namespace {

constexpr UINT NoticeMessage = WM_APP + 0x46;
constexpr UINT_PTR SettleTimer = 1;
constexpr DWORD IdleSeconds = 10;

double nowMs() { return win32::monotonicMs(); }

// What the window's procedure does with the watch's notices, as the launcher does it.
struct Following {
  FolderWatch* watch = nullptr;
  CategoryStore* store = nullptr;
  ChangeSettle settle;
  UiHost* host = nullptr;
  std::atomic<double> woken{-1};  // the watching thread's notice, on the monotonic clock
  double noticed = -1, reloaded = -1, shown = -1;
  int reloads = 0;
};
Following* following = nullptr;

void armTimer(HWND window) {
  const auto in = following->settle.nextDueIn(static_cast<std::int64_t>(nowMs()));
  if (in >= 0) SetTimer(window, SettleTimer, static_cast<UINT>(std::max<std::int64_t>(in, 1)), nullptr);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (following && message == NoticeMessage) {
    following->noticed = nowMs();
    following->watch->noticed(static_cast<int>(wParam) - 1);
    following->settle.noticed(static_cast<int>(wParam), static_cast<std::int64_t>(nowMs()));
    armTimer(window);
    return 0;
  }
  if (following && message == WM_TIMER && wParam == SettleTimer) {
    KillTimer(window, SettleTimer);
    for (int k : following->settle.due(static_cast<std::int64_t>(nowMs()))) {
      if (k != 1) continue;
      following->store->reloadFromFolder(1, TargetsChecked::ReadAfresh);
      following->reloaded = nowMs();
      following->host->paintPending();
      following->shown = nowMs();
      following->store->reloadFromFolder(1, TargetsChecked::All);
      ++following->reloads;
    }
    armTimer(window);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

double processorMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME t) {
    return double((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

// Handles the window's messages for a while, as a message loop that waits does.
void idle(DWORD seconds) {
  const double end = nowMs() + seconds * 1000.0;
  MSG message;
  while (nowMs() < end) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - nowMs()) + 1, QS_ALLINPUT, 0);
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
}

void printRow(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("  %-40s median %7.1f ms   max %7.1f ms\n", what, values[values.size() / 2],
              values.back());
}

int run(int entries, int rounds, bool checked) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string runDirectory = fromWide(temp) + "tavo-follow-bench";
  if (!prepareRunDirectory(runDirectory, {entries, 0, 0, 0})) {
    std::printf("could not make the category folders under %s\n", runDirectory.c_str());
    return 1;
  }
  const std::string folder = categoryFolder(runDirectory, 1);
  const std::string outside = runDirectory + "\\outside.lnk";
  Win32ShortcutFiles files;
  files.writeShortcut(outside, prefixPrograms().back());

  LoadWindow w(windowProc);
  std::int32_t current = 1;
  IconGridEntries grid(w.grid);
  CategoryStore store(runDirectory, current, files, grid, makeIconLookup(), makeIconLoads());
  if (checked) store.followTargets({newTargetPresenceCheck, makeMissingTargetIcons(makeIconLookup())});
  store.loadCategory(1);
  settle(w.host);

  const double idleBefore = processorMs();
  idle(IdleSeconds);
  const double idleUnwatched = processorMs() - idleBefore;

  Following f;
  following = &f;
  f.store = &store;
  f.host = &w.host;
  HWND window = w.window;
  std::vector<std::string> folders;
  for (int k = 1; k <= 4; ++k) folders.push_back(categoryFolder(runDirectory, k));
  FolderWatch watch(runDirectory + "\\", folders, [window, &f](int folder, bool) {
    if (f.woken < 0) f.woken = nowMs();
    return PostMessageW(window, NoticeMessage, folder + 1, 0) != FALSE;
  });
  f.watch = &watch;
  settle(w.host);

  std::vector<double> toNotice, toReload, toScreen, toChecked, fromOperation;
  const std::string changed = folder + "新程序.lnk";
  for (int r = 0; r < rounds; ++r) {
    f.woken = -1;
    f.reloaded = -1;
    const double operation = nowMs();
    const bool done = r % 2 == 0 ? CopyFileW(toWide(outside).c_str(), toWide(changed).c_str(), FALSE)
                                 : DeleteFileW(toWide(changed).c_str());
    if (!done) return 2;
    const double limit = nowMs() + 5000;
    MSG message;
    while (f.reloaded < 0 && nowMs() < limit) {
      MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    settle(w.host);
    const double allChecked = nowMs();
    if (f.reloaded < 0) {
      std::printf("round %d: no reload within 5 s\n", r + 1);
      continue;
    }
    toNotice.push_back(f.noticed - f.woken);
    toReload.push_back(f.reloaded - f.woken);
    toScreen.push_back(f.shown - f.woken);
    toChecked.push_back(allChecked - f.woken);
    fromOperation.push_back(f.shown - operation);
    idle(0);
    Sleep(200);  // the next change stands alone
    idle(0);
  }
  const int count = w.grid.count();

  const double idleStart = processorMs();
  const int reloadsBefore = f.reloads;
  idle(IdleSeconds);
  const double idleWatched = processorMs() - idleStart;

  std::printf("following a category of %d shortcuts (targets %s), %d changes of one file, "
              "%zu reloads shown\n",
              entries, checked ? "checked" : "not checked", rounds, toScreen.size());
  if (!toScreen.empty()) {
    printRow("notification -> window's notice", toNotice);
    printRow("notification -> reload done", toReload);
    printRow("notification -> on screen", toScreen);
    printRow("notification -> all targets checked, drawn", toChecked);
    printRow("file operation -> on screen", fromOperation);
  }
  std::printf("  grid at the end: %d items; reloads: %d\n", count, f.reloads);
  std::printf("  processor time over %lu s idle: %.1f ms unwatched, %.1f ms watched "
              "(%d reloads meanwhile)\n",
              IdleSeconds, idleUnwatched, idleWatched, f.reloads - reloadsBefore);
  following = nullptr;
  DeleteFileW(toWide(changed).c_str());
  DeleteFileW(toWide(outside).c_str());
  removeRunDirectory(runDirectory);
  return 0;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (!tavo::initialiseToolkit()) return 1;
  tavo::readBitmapIconsOurselves();  // as tavo.exe decodes the grid's pictures
  const int entries = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  const bool checked = !(argc > 3 && std::string(argv[3]) == "unchecked");
  return tavo::run(std::max(1, entries), std::max(1, rounds), checked);
}
