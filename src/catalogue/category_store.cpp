#include "catalogue/category_store.h"

#include <algorithm>

#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

bool valid(int category) { return category >= 1 && category <= CategoryCount; }

// File names on Windows compare without letter case (ASCII letters; the bytes of double-byte
// characters are compared as they are).
bool sameFile(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i += unitLength(a, i)) {
    const std::size_t n = unitLength(a, i);
    if (n != unitLength(b, i)) return false;
    for (std::size_t j = i; j < i + n; ++j) {
      auto fold = [n](unsigned char c) { return n == 1 && c >= 'a' && c <= 'z' ? c - 32 : c; };
      if (fold(static_cast<unsigned char>(a[j])) != fold(static_cast<unsigned char>(b[j]))) {
        return false;
      }
    }
  }
  return true;
}

bool targetMatches(std::string_view target, std::string_view query) {
  return !target.empty() && findText(target, query) != npos;
}

const std::vector<std::string> NoEntries;

}  // namespace

CategoryStore::CategoryStore(std::string_view runDirectory, const std::int32_t& currentCategory,
                             ShortcutFiles& files, EntryGrid& grid, IconLookup iconOf)
    : currentCategory_(currentCategory), files_(files), grid_(grid), iconOf_(std::move(iconOf)) {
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
  for (const std::string& name : files_.listShortcuts(folder)) {
    const std::string shortcut = folder + name;
    const std::string target = files_.readTarget(shortcut);
    if (query != nullptr && !targetMatches(target, *query)) continue;
    const IconImage icon = iconOf_(target);
    if (thisLoad != loadsStarted_ || !isCurrentFolder(folder)) return;
    grid_.append(entryName(shortcut), icon);
    list.push_back(shortcut);
  }
}

EntryChange CategoryStore::addEntry(const IconImage& icon, std::string_view path,
                                    std::string_view folder) {
  const std::string name = entryName(path);
  const std::string shortcut = std::string(folder) + name + ".lnk";
  if (!files_.writeShortcut(shortcut, path)) return EntryChange::FileFailed;
  std::vector<std::string>* list = isCurrentFolder(folder) ? currentList() : nullptr;
  if (list == nullptr) return EntryChange::Done;
  const auto same = std::find_if(list->begin(), list->end(),
                                 [&](const std::string& s) { return sameFile(s, shortcut); });
  if (same != list->end()) {
    *same = shortcut;
    grid_.change(static_cast<int>(same - list->begin()) + 1, name, icon);
  } else {
    list->push_back(shortcut);
    grid_.append(name, icon);
  }
  return EntryChange::Done;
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
