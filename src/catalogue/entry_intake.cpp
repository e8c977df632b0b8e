#include "catalogue/entry_intake.h"

#include "catalogue/entry_file_name.h"
#include "catalogue/entry_messages.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {

std::string suggestedEntryName(std::string_view path) {
  const std::size_t slash = findLastText(path, "\\");
  const std::string_view file = slash == npos ? path : path.substr(slash + 1);
  const std::string name = entryName(file);
  return mendedEntryName(name.empty() ? file : name);
}

// Written shortcuts that failed are told under one heading; each refused name has its own text.
void EntryIntake::tell(const Failures& failures, const ReportText& report) {
  std::string text;
  for (std::size_t i = 0; i < failures.unwritten.size(); ++i) {
    text += (i == 0 ? std::string(AddFailedText) : std::string("\r\n")) + failures.unwritten[i];
  }
  for (const std::string& refusal : failures.refused) {
    text += (text.empty() ? "" : "\r\n") + refusal;
  }
  if (!text.empty()) report(text);
}

bool EntryIntake::add(const IconImage& icon, std::string_view name, std::string_view target,
                      Failures& failures) {
  const std::string folder = store_.folderOf(launcher_.currentCategory);
  switch (store_.addNamedEntry(icon, name, target, folder)) {
    case EntryChange::Done:
      return true;
    case EntryChange::BadName:
      failures.refused.push_back(nameFaultText(entryNameFault(name, folder), name, folder));
      return false;
    default:
      failures.unwritten.push_back(folder + std::string(name) + ".lnk");
      return false;
  }
}

// The extension test is a byte comparison, so "X.LNK" is added as a file like any other. The
// category is read for each path after its icon was found, since the lookup may handle a
// category switch.
void EntryIntake::filesDropped(const std::vector<std::string>& paths,
                               const FillDialogBoxes& fillBoxes, const ReportText& report) {
  Failures failures;
  for (const std::string& path : paths) {
    const bool shortcut = pathExtension(path) == ".lnk";
    const IconImage icon = store_.iconOf(shortcut ? files_.readTarget(path) : path);
    const std::string name = suggestedEntryName(path);
    fillBoxes(name, path);
    add(icon, name, path, failures);
  }
  tell(failures, report);
}

void EntryIntake::filesChosen(const std::vector<std::string>& paths, const ReportText& report) {
  Failures failures;
  for (const std::string& path : paths) {
    const IconImage icon = store_.iconOf(path);
    add(icon, suggestedEntryName(path), path, failures);
  }
  tell(failures, report);
}

bool EntryIntake::addProgram(std::string_view name, std::string_view target,
                             const ReportText& report) {
  const IconImage icon = store_.iconOf(target);
  Failures failures;
  const bool added = add(icon, mendedEntryName(name), target, failures);
  tell(failures, report);
  return added;
}

}  // namespace tavo
