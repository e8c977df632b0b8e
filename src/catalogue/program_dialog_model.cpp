#include "catalogue/program_dialog_model.h"

#include <optional>

#include "catalogue/entry_messages.h"
#include "catalogue/file_names.h"
#include "text/path_text.h"

namespace tavo {

DialogMode dialogModeFor(int pointedIndex, std::size_t listSize) {
  return pointedIndex >= 1 && static_cast<std::size_t>(pointedIndex) <= listSize
             ? DialogMode::Rename
             : DialogMode::Add;
}

std::string_view inputProblem(std::string_view name, std::string_view path,
                              const std::function<bool(std::string_view)>& exists) {
  if (name.empty() || path.empty()) return NothingTypedText;
  if (!exists(path)) return NoSuchPathText;
  return {};
}

// The caption is shown as it is: cutting an extension off it would turn "Tool 2.5" into
// "Tool 2" on a confirm that changed nothing. Captions are the shortcuts' names, so the
// caption of item p is the name of list element p.
DialogOpening ProgramDialogModel::open() const {
  const std::vector<std::string> list = store_.listOf(launcher_.currentCategory);
  DialogOpening opening;
  opening.mode = dialogModeFor(launcher_.pointedIndex, list.size());
  if (opening.mode == DialogMode::Rename) {
    const std::string& shortcut = list[launcher_.pointedIndex - 1];
    opening.name = entryName(shortcut);
    opening.path = files_.readTarget(shortcut);
  }
  return opening;
}

ConfirmResult ProgramDialogModel::confirm(std::string_view name, std::string_view path,
                                          const ReportText& report) {
  const std::string_view problem =
      inputProblem(name, path, [this](std::string_view p) { return files_.exists(p); });
  if (!problem.empty()) {
    report(problem);
    return ConfirmResult::StayOpen;
  }
  const std::vector<std::string>& list = store_.listOf(launcher_.currentCategory);
  if (dialogModeFor(launcher_.pointedIndex, list.size()) == DialogMode::Rename) {
    return rename(list[launcher_.pointedIndex - 1], name, path, report);
  }
  return add(name, path, report);
}

// The folder is the one current at the click; the icon lookup may handle other messages, a
// category switch among them, and the store then writes the shortcut without showing it.
ConfirmResult ProgramDialogModel::add(std::string_view name, std::string_view path,
                                      const ReportText& report) {
  const std::string folder = store_.folderOf(launcher_.currentCategory);
  const IconImage icon = store_.iconOf(path);
  if (store_.addNamedEntry(icon, name, path, folder) == EntryChange::Done) {
    return ConfirmResult::Close;
  }
  report(std::string(AddFailedText) + folder + std::string(name) + ".lnk");
  return ConfirmResult::StayOpen;
}

// An edited run path is written into the shortcut and its icon shown; a path equal to the
// shortcut's target leaves the shortcut's target alone.
ConfirmResult ProgramDialogModel::rename(const std::string& shortcut, std::string_view name,
                                         std::string_view path, const ReportText& report) {
  const std::string old = shortcut;  // the list may change while the icon is looked up
  std::optional<EntryRetarget> retarget;
  if (path != files_.readTarget(old)) {
    retarget = EntryRetarget{std::string(path), store_.iconOf(path)};
  }
  switch (store_.renameEntry(old, name, retarget ? &*retarget : nullptr)) {
    case EntryChange::Done:
      return ConfirmResult::Close;
    case EntryChange::NameTaken:
      report(std::string(NameTakenText) + std::string(name));
      break;
    case EntryChange::TargetFailed:
      report(std::string(RetargetFailedText) + std::string(folderPart(old)) + std::string(name) +
             ".lnk");
      break;
    case EntryChange::FileFailed:
    case EntryChange::OutOfRange:
      report(std::string(RenameFailedText) + old);
      break;
  }
  return ConfirmResult::StayOpen;
}

}  // namespace tavo
