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

// The entry name a file's path suggests: its file name without the extension (the whole file
// name when that leaves nothing, as for ".profile"), mended into a name a shortcut file can
// carry (mendedEntryName). Empty when the path names no file, as "D:\" does.
std::string suggestedEntryName(std::string_view path);

class EntryIntake {
 public:
  EntryIntake(const LauncherState& launcher, CategoryStore& store, ShortcutFiles& files)
      : launcher_(launcher), store_(store), files_(files) {}

  // Each path in turn: a dropped shortcut shows its target's icon, the dialog's boxes get the
  // path's suggested name and the path, and the entry is added under that name. Failures and
  // refused names are told once at the end.
  void filesDropped(const std::vector<std::string>& paths, const FillDialogBoxes& fillBoxes,
                    const ReportText& report);
  // Each chosen path in turn, under its suggested name.
  void filesChosen(const std::vector<std::string>& paths, const ReportText& report);
  // One program under a name of its own (mended like a suggestion); false (and told) when its
  // shortcut was not written.
  bool addProgram(std::string_view name, std::string_view target, const ReportText& report);

 private:
  struct Failures {
    std::vector<std::string> unwritten;  // shortcut paths that could not be written
    std::vector<std::string> refused;    // why a name was refused, a text each
  };

  bool add(const IconImage& icon, std::string_view name, std::string_view target,
           Failures& failures);
  static void tell(const Failures& failures, const ReportText& report);

  const LauncherState& launcher_;
  CategoryStore& store_;
  ShortcutFiles& files_;
};

}  // namespace tavo
