#include "catalogue/run_history.h"

#include "catalogue/run_counts_file.h"
#include "text/gbk_scan.h"

namespace tavo {

void RunHistory::open(std::string_view fileBytes, Clock clock, Save save, Tell tellSaveFailed) {
  clock_ = std::move(clock);
  save_ = std::move(save);
  tellSaveFailed_ = std::move(tellSaveFailed);
  counts_ = readRunCounts(fileBytes, now());
}

void RunHistory::ran(std::string_view shortcutPath) {
  const std::string_view key = runKeyOf(shortcutPath);
  if (key.empty()) return;
  counts_.ran(key, now());
  save();
}

void RunHistory::renamed(std::string_view fromPath, std::string_view toPath) {
  if (counts_.renamed(runKeyOf(fromPath), runKeyOf(toPath))) save();
}

void RunHistory::removed(std::string_view shortcutPath) {
  if (counts_.forget(runKeyOf(shortcutPath))) save();
}

void RunHistory::listed(std::string_view folder, const std::vector<std::string>& names) {
  // An empty listing cannot tell an emptied folder from one that could not be read (a drive
  // not there now, a share offline), so it drops nothing: stale counts cost a line each and
  // are bounded, lost ones are gone for good.
  if (names.empty()) return;
  if (folder.ends_with('\\')) folder.remove_suffix(1);
  const std::size_t slash = findLastText(folder, "\\");
  const std::string_view name = slash == npos ? folder : folder.substr(slash + 1);
  if (!name.empty() && counts_.keepListed(name, names)) save();
}

void RunHistory::save() {
  if (!save_ || save_(runCountsText(counts_))) return;
  if (told_) return;
  told_ = true;
  if (tellSaveFailed_) tellSaveFailed_();
}

}  // namespace tavo
