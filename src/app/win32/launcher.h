#pragma once
// Everything the launcher keeps from start-up to exit: its state, the user-interface objects
// (made unbound at start-up, placed on the main window by its layout), the category store and
// the commands that act on it.
#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "app/hot_key_setting.h"
#include "app/shared_state.h"
#include "app/win32/scan_window.h"
#include "app/win32/start_pictures.h"
#include "catalogue/catalogue_commands.h"
#include "catalogue/category_store.h"
#include "catalogue/change_settle.h"
#include "catalogue/entry_intake.h"
#include "catalogue/known_shortcuts.h"
#include "catalogue/program_dialog_model.h"
#include "catalogue/remembered_targets.h"
#include "catalogue/run_following_files.h"
#include "catalogue/run_history.h"
#include "catalogue/win32/entry_cache.h"
#include "catalogue/win32/file_drop_target.h"
#include "platform/win32/folder_watch.h"
#include "platform/win32/shell_actions.h"
#include "platform/win32/shortcut_files.h"
#include "status/status_lines.h"
#include "status/weather_picture.h"
#include "status/win32/weather_fetch.h"
#include "ui/ui_button.h"
#include "ui/ui_edit.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_menu.h"
#include "ui/ui_panel.h"
#include "ui/win32/ui_host.h"

namespace tavo {

class TrayIcon;
struct MainKeyboard;

struct Launcher {
  Launcher();
  ~Launcher();

  SharedState state;

  UiHost mainHost;
  std::array<UiEdit, 3> edits;      // [0] [1] the program dialog's boxes, [2] the search box
  std::array<UiPanel, 2> frames;    // [0] grid frame, [1] tab frame
  std::array<UiButton, 5> buttons;  // [0..3] categories, [4] search
  std::array<UiLabel, 5> labels;    // [0] time, [1] processor, [2] [3] dialog, [4] title
  UiIconList iconGrid;
  std::array<UiMenu, 2> menus;      // [0] item menu, [1] background menu
  UiImage weatherPicture;

  UiEdit& searchBox() { return edits[2]; }
  UiPanel& gridFrame() { return frames[0]; }
  UiPanel& tabFrame() { return frames[1]; }
  UiButton& searchButton() { return buttons[4]; }
  UiLabel& timeLabel() { return labels[0]; }
  UiLabel& cpuLabel() { return labels[1]; }
  UiLabel& titleLabel() { return labels[4]; }
  UiMenu& itemMenu() { return menus[0]; }
  UiMenu& backgroundMenu() { return menus[1]; }

  HWND window = nullptr;
  bool laidOut = false;  // the layout has built every element
  bool shown = false;    // the window has been shown
  bool closing = false;
  std::unique_ptr<WeatherFetch> weather;
  std::optional<WeatherPicture> weatherWaiting;  // arrived before the layout was done
  std::unique_ptr<StatusTicker> ticker;
  EntryCache entryCache;  // opened at set-up, where the run directory is known
  StartPictureFile startPictures;  // opened at set-up, saved after the first frame
  Win32ShortcutFiles diskFiles;
  RunHistory runs;  // opened by the set-up
  KnownShortcuts knownFiles{diskFiles, entryCache.known()};  // targets of earlier starts
  RunFollowingFiles runFollowingFiles{knownFiles, runs};  // counts follow renames and deletions
  RememberedTargets files{runFollowingFiles};  // the live search matches the targets loads read
  Win32Shell shell;
  std::unique_ptr<EntryGrid> gridEntries;
  std::unique_ptr<CatalogueView> view;
  std::unique_ptr<CategoryStore> store;
  std::unique_ptr<CatalogueCommands> commands;
  std::unique_ptr<TrayIcon> tray;
  std::unique_ptr<ProgramDialogModel> dialogModel;
  std::optional<DialogMode> dialogMode;  // while the program dialog is open
  std::unique_ptr<EntryIntake> intake;
  std::unique_ptr<FileDropRegistration> drop;
  std::shared_ptr<ScanWindow> scan;
  std::shared_ptr<MainKeyboard> keyboard;
  HotKey hotKey;  // the global hot key the settings file names
  std::unique_ptr<FolderWatch> folderWatch;  // the category folders, followed
  ChangeSettle folderChanges;                // their notices waiting to become reloads
  bool watchFailureTold = false;
};

}  // namespace tavo
