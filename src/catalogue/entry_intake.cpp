#include "catalogue/entry_intake.h"

#include "catalogue/entry_messages.h"
#include "text/path_text.h"

namespace tavo {
namespace {

void reportFailures(const std::vector<std::string>& shortcuts, const ReportText& report) {
  if (shortcuts.empty()) return;
  std::string text(AddFailedText);
  for (std::size_t i = 0; i < shortcuts.size(); ++i) text += (i == 0 ? "" : "\r\n") + shortcuts[i];
  report(text);
}

}  // namespace

std::string EntryIntake::add(const IconImage& icon, std::string_view name,
                             std::string_view target) {
  const std::string folder = store_.folderOf(launcher_.currentCategory);
  if (store_.addNamedEntry(icon, name, target, folder) == EntryChange::Done) return {};
  return folder + std::string(name) + ".lnk";
}

// The extension test is a byte comparison, so "X.LNK" is added as a file like any other. The
// category is read for each path after its icon was found, since the lookup may handle a
// category switch.
void EntryIntake::filesDropped(const std::vector<std::string>& paths,
                               const FillDialogBoxes& fillBoxes, const ReportText& report) {
  std::vector<std::string> failed;
  for (const std::string& path : paths) {
    const bool shortcut = pathExtension(path) == ".lnk";
    const IconImage icon = store_.iconOf(shortcut ? files_.readTarget(path) : path);
    const std::string name = entryName(path);
    fillBoxes(name, path);
    if (std::string bad = add(icon, name, path); !bad.empty()) failed.push_back(std::move(bad));
  }
  reportFailures(failed, report);
}

void EntryIntake::filesChosen(const std::vector<std::string>& paths, const ReportText& report) {
  std::vector<std::string> failed;
  for (const std::string& path : paths) {
    const IconImage icon = store_.iconOf(path);
    if (std::string bad = add(icon, entryName(path), path); !bad.empty()) {
      failed.push_back(std::move(bad));
    }
  }
  reportFailures(failed, report);
}

bool EntryIntake::addProgram(std::string_view name, std::string_view target,
                             const ReportText& report) {
  const IconImage icon = store_.iconOf(target);
  std::string bad = add(icon, name, target);
  reportFailures(bad.empty() ? std::vector<std::string>{} : std::vector<std::string>{bad}, report);
  return bad.empty();
}

}  // namespace tavo
