#include "catalogue/program_dialog_model.h"

#include <optional>

#include "catalogue/entry_file_name.h"
#include "catalogue/entry_messages.h"
#include "catalogue/file_names.h"
#include "text/path_text.h"

namespace tavo {

DialogMode dialogModeFor(int pointedIndex, std::size_t listSize) {
  return pointedIndex >= 1 && static_cast<std::size_t>(pointedIndex) <= listSize
             ? DialogMode::Rename
             : DialogMode::Add;
}

std::string inputProblem(std::string_view name, std::string_view path, std::string_view folder,
                         const std::function<bool(std::string_view)>& exists) {
  if (name.empty() || path.empty()) return std::string(NothingTypedText);
  if (const NameFault fault = entryNameFault(name, folder); fault != NameFault::None) {
    return nameFaultText(fault, name, folder);
  }
  if (!exists(path)) return std::string(NoSuchPathText);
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
    opening.shortcut = list[launcher_.pointedIndex - 1];
    opening.name = entryName(opening.shortcut);
    opening.path = files_.readTarget(opening.shortcut);
  }
  return opening;
}

ConfirmResult ProgramDialogModel::confirm(const DialogOpening& opening, std::string_view name,
                                          std::string_view path, const ReportText& report) {
  const bool rename = opening.mode == DialogMode::Rename;
  const std::string folder = rename ? std::string(folderPart(opening.shortcut))
                                    : store_.folderOf(launcher_.currentCategory);
  const std::string problem =
      inputProblem(name, path, folder, [this](std::string_view p) { return files_.exists(p); });
  if (!problem.empty()) {
    report(problem);
    return ConfirmResult::StayOpen;
  }
  return rename ? this->rename(opening.shortcut, name, path, report) : add(name, path, report);
}

// The folder is the one current at the click; the icon lookup may handle other messages, a
// category switch among them, and the store then writes the shortcut without showing it.
ConfirmResult ProgramDialogModel::add(std::string_view name, std::string_view path,
                                      const ReportText& report) {
  const std::string folder = store_.folderOf(launcher_.currentCategory);
  const IconImage icon = store_.iconOf(path);
  switch (store_.addNamedEntry(icon, name, path, folder)) {
    case EntryChange::Done:
      return ConfirmResult::Close;
    case EntryChange::BadName:  // the category switched to a folder the name does not fit
      report(nameFaultText(entryNameFault(name, folder), name, folder));
      break;
    default:
      report(std::string(AddFailedText) + folder + std::string(name) + ".lnk");
      break;
  }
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
    case EntryChange::OutOfRange:
      report(std::string(EntryGoneText) + old);
      break;
    case EntryChange::BadName:
      report(nameFaultText(entryNameFault(name, folderPart(old)), name, folderPart(old)));
      break;
    case EntryChange::FileFailed:
      report(std::string(RenameFailedText) + old);
      break;
  }
  return ConfirmResult::StayOpen;
}

}  // namespace tavo
