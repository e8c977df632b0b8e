#pragma once
// What the user does to the catalogue through the main window: switching, searching, running,
// opening an entry's folder, deleting, edit mode and the two popup menus.
#include <string_view>

#include "app/launcher_state.h"
#include "catalogue/catalogue_view.h"
#include "catalogue/category_store.h"
#include "catalogue/run_history.h"

namespace tavo {

inline constexpr std::string_view EditModeOnText = "开启编辑模式";
inline constexpr std::string_view EditModeOffText = "关闭编辑模式";
inline constexpr std::string_view DeleteFailedText = "无法删除快捷方式：";

enum class RunAs { User, Administrator };
// What running an entry whose target is gone tells, with the entry's name and its target.
std::string missingTargetText(std::string_view name, std::string_view target);

class CatalogueCommands {
 public:
  CatalogueCommands(LauncherState& launcher, CategoryStore& store, ShortcutFiles& files,
                    CatalogueView& view, Shell& shell, RunHistory& runs)
      : launcher_(launcher),
        store_(store),
        files_(files),
        view_(view),
        shell_(shell),
        runs_(runs) {}

  void switchCategory(int category);
  void searchCategory();
  void refreshCategory();
  void onPointedItem(int index);
  void runSelected();
  // Every run of an entry (a click, "运行程序", Enter, Ctrl+Shift+Enter) comes here: the
  // entry at a 1-based index of the current category is handed to the shell and, when the
  // shell started it, counted. Nothing for an index out of range.
  void runEntry(int index, RunAs how);
  void deleteItem(int index);
  void onItemRightClick(int index);
  void onBackgroundRightClick();
  void openProgramFolder();
  void toggleEditMode();
  // The folder of category changed on disk: the current category's grid follows it, and the
  // pointer's and the right click's entries keep naming the same entries. With
  // TargetsChecked::ReadAfresh only the files read afresh have their targets checked. True
  // when the grid changed.
  bool folderChanged(int category, TargetsChecked checked = TargetsChecked::All);
  // True (and told) when the target of entry index of the current category is gone now: it is
  // not handed to the shell then.
  bool tellIfMissing(int index);

 private:
  LauncherState& launcher_;
  CategoryStore& store_;
  ShortcutFiles& files_;
  CatalogueView& view_;
  Shell& shell_;
  RunHistory& runs_;
};

// The folder part of a target, keeping its trailing backslash: C:\Tools\App\app.exe ->
// C:\Tools\App\ ; empty when the target has no backslash.
std::string programFolderOf(std::string_view target);

}  // namespace tavo
