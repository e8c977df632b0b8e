#pragma once
// The program dialog apart from its window: the mode it opens in, the texts its boxes start
// with, the checks on what was typed, and the add or rename that confirming carries out.
// The mode, and for a rename the entry, are decided once, from the launcher's pointed item
// when the dialog opens. The main window stays usable while the dialog is open, so a right
// click, a drop or a reload may change the pointed item and the list before the user
// confirms; deciding again then would rename some other entry (or add nothing).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "app/launcher_state.h"
#include "catalogue/category_store.h"

namespace tavo {

inline constexpr std::string_view NothingTypedText = "您还没有输入内容呢";
inline constexpr std::string_view NoSuchPathText = "路径不存在";

enum class DialogMode { Add, Rename };

// Rename when the 1-based pointed index names an element of a list of that size.
DialogMode dialogModeFor(int pointedIndex, std::size_t listSize);

// The message for what was typed, or empty when it passes: an empty text first, then a name
// that cannot name a shortcut in folder (it is the first box, and no path mends it), then a run
// path that is not there.
std::string inputProblem(std::string_view name, std::string_view path, std::string_view folder,
                         const std::function<bool(std::string_view)>& exists);

struct DialogOpening {
  DialogMode mode = DialogMode::Add;
  std::string shortcut;  // rename: the entry's shortcut path, the one entry this dialog renames
  std::string name;      // rename: the entry's caption as it is
  std::string path;      // rename: its shortcut's target; empty when it has none
};

enum class ConfirmResult { StayOpen, Close };

using ReportText = std::function<void(std::string_view)>;

class ProgramDialogModel {
 public:
  ProgramDialogModel(const LauncherState& launcher, CategoryStore& store, ShortcutFiles& files)
      : launcher_(launcher), store_(store), files_(files) {}

  DialogOpening open() const;
  // Checks the texts, then does what the dialog was opened for: an add goes to the category
  // current at this moment, a rename to the entry of the opening, wherever it is now. Anything
  // refused or failed is told through report, and the dialog stays open to mend it.
  ConfirmResult confirm(const DialogOpening& opening, std::string_view name,
                        std::string_view path, const ReportText& report);

 private:
  ConfirmResult add(std::string_view name, std::string_view path, const ReportText& report);
  ConfirmResult rename(const std::string& shortcut, std::string_view name, std::string_view path,
                       const ReportText& report);

  const LauncherState& launcher_;
  CategoryStore& store_;
  ShortcutFiles& files_;
};

}  // namespace tavo
