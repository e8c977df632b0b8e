#pragma once
// The program dialog apart from its window: the mode it opens in, the texts its boxes start
// with, the checks on what was typed, and the add or rename that confirming carries out.
// The mode is decided from the launcher's pointed item twice: at opening against the list as
// it is then, and at confirmation against the list as it is at the click.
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

// The message for what was typed, or empty when it passes: an empty text is refused before the
// path is looked for.
std::string_view inputProblem(std::string_view name, std::string_view path,
                              const std::function<bool(std::string_view)>& exists);

struct DialogOpening {
  DialogMode mode = DialogMode::Add;
  std::string name;  // rename: the entry's caption as it is
  std::string path;  // rename: its shortcut's target; empty when it has none
};

enum class ConfirmResult { StayOpen, Close };

using ReportText = std::function<void(std::string_view)>;

class ProgramDialogModel {
 public:
  ProgramDialogModel(const LauncherState& launcher, CategoryStore& store, ShortcutFiles& files)
      : launcher_(launcher), store_(store), files_(files) {}

  DialogOpening open() const;
  // Checks the texts, then adds or renames in the category current at this moment. Anything
  // refused or failed is told through report, and the dialog stays open to mend it.
  ConfirmResult confirm(std::string_view name, std::string_view path, const ReportText& report);

 private:
  ConfirmResult add(std::string_view name, std::string_view path, const ReportText& report);
  ConfirmResult rename(const std::string& shortcut, std::string_view name, std::string_view path,
                       const ReportText& report);

  const LauncherState& launcher_;
  CategoryStore& store_;
  ShortcutFiles& files_;
};

}  // namespace tavo
