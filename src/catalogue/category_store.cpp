#include "catalogue/category_store.h"

#include <algorithm>

#include "catalogue/entry_file_name.h"
#include "catalogue/file_names.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

bool valid(int category) { return category >= 1 && category <= CategoryCount; }

bool targetMatches(std::string_view target, std::string_view query) {
  return !target.empty() && findText(target, query) != npos;
}

const std::vector<std::string> NoEntries;

// A shortcut the service fails on, in any way that can be caught, reads as one without a
// target: one file never stops the load of the entries after it.
std::string targetOrNone(ShortcutFiles& files, const std::string& shortcut) noexcept {
  try {
    return files.readTarget(shortcut);
  } catch (...) {
    return {};
  }
}

SharedIconLookup sharing(const IconLookup& lookup) {
  return [lookup](std::string_view target) { return shareIcon(lookup(target)); };
}

}  // namespace

CategoryStore::CategoryStore(std::string_view runDirectory, const std::int32_t& currentCategory,
                             ShortcutFiles& files, EntryGrid& grid, IconLookup iconOf,
                             IconLoads newIconLoad)
    : currentCategory_(currentCategory),
      files_(files),
      grid_(grid),
      iconOf_(std::move(iconOf)),
      newIconLoad_(std::move(newIconLoad)) {
  for (int k = 1; k <= CategoryCount; ++k) folders_[k - 1] = categoryFolder(runDirectory, k);
}

std::string CategoryStore::folderOf(int category) const {
  return valid(category) ? folders_[category - 1] : std::string{};
}

const std::vector<std::string>& CategoryStore::listOf(int category) const {
  return valid(category) ? lists_[category - 1] : NoEntries;
}

bool CategoryStore::isCurrentFolder(std::string_view folder) const {
  return valid(currentCategory_) && folders_[currentCategory_ - 1] == folder;
}

std::vector<std::string>* CategoryStore::currentList() {
  return valid(currentCategory_) ? &lists_[currentCategory_ - 1] : nullptr;
}

int CategoryStore::categoryHolding(std::string_view shortcut) const {
  const std::string_view folder = folderPart(shortcut);
  for (int k = 1; k <= CategoryCount; ++k) {
    if (folders_[k - 1] == folder) return k;
  }
  return 0;
}

void CategoryStore::loadCategory(int category) { load(category, nullptr); }

void CategoryStore::searchCategory(int category, std::string_view query) {
  const std::string copy(query);
  load(category, &copy);
}

// Each entry reaches grid and list in one step, after its icon was found. The icon lookup may
// run other handlers, among them another load: a load that a newer one has overtaken, or whose
// category is no longer shown, stops, so no entry is shown twice.
void CategoryStore::load(int category, const std::string* query) {
  if (!valid(category)) return;
  const std::uint64_t thisLoad = ++loadsStarted_;
  const std::string folder = folders_[category - 1];
  std::vector<std::string>& list = lists_[category - 1];
  grid_.removeAll();
  list.clear();
  files_.createFolder(folder);
  const SharedIconLookup iconOf = newIconLoad_ ? newIconLoad_() : sharing(iconOf_);
  for (const ListedShortcut& file : files_.listShortcutFiles(folder)) {
    const std::string shortcut = folder + file.name;
    const std::string target = targetOrNone(files_, shortcut);
    if (query != nullptr && !targetMatches(target, *query)) continue;
    const SharedIcon icon = iconOf(target);
    if (thisLoad != loadsStarted_ || !isCurrentFolder(folder)) return;
    grid_.appendShared(entryName(shortcut), icon);
    list.push_back(shortcut);
  }
}

EntryChange CategoryStore::addEntry(const IconImage& icon, std::string_view path,
                                    std::string_view folder) {
  return addNamedEntry(icon, entryName(path), path, folder);
}

EntryChange CategoryStore::addNamedEntry(const IconImage& icon, std::string_view name,
                                         std::string_view target, std::string_view folder) {
  if (entryNameFault(name, folder) != NameFault::None) return EntryChange::BadName;
  const std::string shortcut = std::string(folder) + std::string(name) + ".lnk";
  if (!files_.writeShortcut(shortcut, target)) return EntryChange::FileFailed;
  std::vector<std::string>* list = isCurrentFolder(folder) ? currentList() : nullptr;
  if (list == nullptr) return EntryChange::Done;
  const auto same = std::find_if(list->begin(), list->end(),
                                 [&](const std::string& s) { return sameFileName(s, shortcut); });
  if (same != list->end()) {
    *same = shortcut;
    grid_.change(static_cast<int>(same - list->begin()) + 1, name, icon);
  } else {
    list->push_back(shortcut);
    grid_.append(name, icon);
  }
  return EntryChange::Done;
}

// The entry is found by its shortcut path rather than by index: the caller may have looked up
// an icon (and so handled other messages, a reload or a category switch among them) since it
// took the path. An entry of a category not shown is renamed in its list alone.
EntryChange CategoryStore::renameEntry(std::string_view shortcut, std::string_view newName,
                                       const EntryRetarget* retarget) {
  const int category = categoryHolding(shortcut);
  if (category == 0) return EntryChange::OutOfRange;
  std::vector<std::string>& list = lists_[category - 1];
  const auto entry = std::find(list.begin(), list.end(), shortcut);
  if (entry == list.end()) return EntryChange::OutOfRange;
  const std::string_view folder = folderPart(shortcut);
  if (entryNameFault(newName, folder) != NameFault::None) return EntryChange::BadName;
  const std::string renamed = std::string(folder) + std::string(newName) + ".lnk";
  for (auto other = list.begin(); other != list.end(); ++other) {
    if (other != entry && sameFileName(*other, renamed)) return EntryChange::NameTaken;
  }
  if (renamed != shortcut && !files_.moveFile(shortcut, renamed)) return EntryChange::FileFailed;
  const bool retargeted = retarget == nullptr || files_.writeShortcut(renamed, retarget->target);
  const int index = static_cast<int>(entry - list.begin()) + 1;
  *entry = renamed;
  if (category == currentCategory_) {
    if (retarget != nullptr && retargeted) {
      grid_.change(index, newName, retarget->icon);
    } else {
      grid_.rename(index, newName);
    }
  }
  return retargeted ? EntryChange::Done : EntryChange::TargetFailed;
}

EntryChange CategoryStore::removeEntry(int index) {
  std::vector<std::string>* list = currentList();
  if (list == nullptr || index < 1 || index > static_cast<int>(list->size())) {
    return EntryChange::OutOfRange;
  }
  if (!files_.deleteFile((*list)[index - 1])) return EntryChange::FileFailed;
  list->erase(list->begin() + (index - 1));
  grid_.remove(index);
  return EntryChange::Done;
}

}  // namespace tavo
