#pragma once
// The category folders followed while the launcher runs: a shortcut copied in, deleted, renamed
// or rewritten by any program shows in the current category without a restart, and targets are
// checked again; the other categories are read when switched to, as always.
#include <windows.h>

namespace tavo {

struct Launcher;

// A folder changed: wParam the category (1..4), lParam 1 when it is watched, 0 when the system
// cannot watch it.
inline constexpr UINT FolderChangedMessage = WM_APP + 0x46;
// Posted (wParam the category) to tell the failure after the message that found it: the box
// runs a loop of its own.
inline constexpr UINT WatchFailedMessage = WM_APP + 0x47;
inline constexpr UINT_PTR FolderSettleTimer = 0x464C;

// Starts watching the four folders and the run directory that holds them.
void startFollowingFolders(Launcher& l);
// The window's handlers of the message and the timer above.
void folderChanged(Launcher& l, WPARAM category, LPARAM watched);
void folderChangesSettled(Launcher& l);
// Tells, once a run, that the folder of a category cannot be watched.
void tellWatchFailed(Launcher& l, WPARAM category);

}  // namespace tavo
