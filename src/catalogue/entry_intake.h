#pragma once
// Entries that come in from outside the dialog: files dropped on the main window, files chosen
// in the open-file dialog, and programs picked from the scan. Each goes through the category
// store into the category current at that moment.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher_state.h"
#include "catalogue/category_store.h"
#include "catalogue/program_dialog_model.h"

namespace tavo {

// Puts a suggested name and a path into the program dialog's boxes.
using FillDialogBoxes = std::function<void(std::string_view name, std::string_view path)>;

class EntryIntake {
 public:
  EntryIntake(const LauncherState& launcher, CategoryStore& store, ShortcutFiles& files)
      : launcher_(launcher), store_(store), files_(files) {}

  // Each path in turn: a dropped shortcut shows its target's icon, the dialog's boxes get the
  // path's entry name and the path, and the entry is added. Failures are told once at the end.
  void filesDropped(const std::vector<std::string>& paths, const FillDialogBoxes& fillBoxes,
                    const ReportText& report);
  // Each chosen path in turn, named after its file.
  void filesChosen(const std::vector<std::string>& paths, const ReportText& report);
  // One program under a name of its own; false (and told) when its shortcut was not written.
  bool addProgram(std::string_view name, std::string_view target, const ReportText& report);

 private:
  // The shortcut path when it could not be written, else empty.
  std::string add(const IconImage& icon, std::string_view name, std::string_view target);

  const LauncherState& launcher_;
  CategoryStore& store_;
  ShortcutFiles& files_;
};

}  // namespace tavo
