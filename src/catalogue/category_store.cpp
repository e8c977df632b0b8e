#include "catalogue/category_store.h"

#include <algorithm>
#include <unordered_map>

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

void CategoryStore::loadCategory(int category) {
  if (valid(category)) queries_[category - 1].reset();
  load(category, nullptr);
}

void CategoryStore::searchCategory(int category, std::string_view query) {
  const std::string copy(query);
  if (valid(category)) queries_[category - 1] = copy;
  load(category, &copy);
}

TargetCheck CategoryStore::newTargetCheck() const {
  if (missing_.newCheck) return missing_.newCheck();
  return [](std::string_view) { return TargetState::Present; };
}

SharedIcon CategoryStore::iconFor(const SharedIconLookup& iconOf, const EntryFacts& facts) const {
  if (facts.missing && missing_.iconOf) return shareIcon(missing_.iconOf(facts.target));
  return iconOf(facts.target);
}

bool CategoryStore::entryMissing(int category, int index) const {
  if (!valid(category)) return false;
  const std::vector<EntryFacts>& facts = facts_[category - 1];
  return index >= 1 && index <= static_cast<int>(facts.size()) && facts[index - 1].missing;
}

std::string CategoryStore::targetOf(int category, int index) const {
  if (!valid(category)) return {};
  const std::vector<EntryFacts>& facts = facts_[category - 1];
  return index >= 1 && index <= static_cast<int>(facts.size()) ? facts[index - 1].target
                                                               : std::string{};
}

std::vector<bool> CategoryStore::missingOf(int category) const {
  std::vector<bool> out;
  if (!valid(category)) return out;
  for (const EntryFacts& facts : facts_[category - 1]) out.push_back(facts.missing);
  return out;
}

bool CategoryStore::checkMissingNow(int category, int index) {
  if (!valid(category)) return false;
  std::vector<EntryFacts>& all = facts_[category - 1];
  if (index < 1 || index > static_cast<int>(all.size())) return false;
  EntryFacts& facts = all[index - 1];
  const bool missing = !facts.target.empty() && newTargetCheck()(facts.target) == TargetState::Missing;
  if (missing != facts.missing && category == currentCategory_) grid_.setMissing(index, missing);
  facts.missing = missing;
  return missing;
}

// Each entry reaches grid and list in one step, after its icon was found. The icon lookup may
// run other handlers, among them another load: a load that a newer one has overtaken, or whose
// category is no longer shown, stops, so no entry is shown twice.
void CategoryStore::load(int category, const std::string* query) {
  if (!valid(category)) return;
  const std::uint64_t thisLoad = ++loadsStarted_;
  reloadIcons_.clear();
  const std::string folder = folders_[category - 1];
  std::vector<std::string>& list = lists_[category - 1];
  std::vector<EntryFacts>& facts = facts_[category - 1];
  grid_.removeAll();
  list.clear();
  facts.clear();
  files_.createFolder(folder);
  const SharedIconLookup iconOf = newIconLoad_ ? newIconLoad_() : sharing(iconOf_);
  const TargetCheck check = newTargetCheck();
  for (const ListedShortcut& file : files_.listShortcutFiles(folder)) {
    const std::string shortcut = folder + file.name;
    EntryFacts entry{file.stamp, targetOrNone(files_, shortcut), false};
    if (query != nullptr && !targetMatches(entry.target, *query)) continue;
    entry.missing = !entry.target.empty() && check(entry.target) == TargetState::Missing;
    const SharedIcon icon = iconFor(iconOf, entry);
    if (thisLoad != loadsStarted_ || !isCurrentFolder(folder)) return;
    grid_.appendShared(entryName(shortcut), icon);
    list.push_back(shortcut);
    if (entry.missing) grid_.setMissing(static_cast<int>(list.size()), true);
    facts.push_back(std::move(entry));
  }
}

// An entry of a reload: kept (its grid item and picture stay) or read afresh.
struct CategoryStore::ReloadPlan {
  struct Entry {
    std::string shortcut;
    EntryFacts facts;
    int from = 0;           // the list element it was (1-based), 0 for a file read afresh
    bool newIcon = false;   // its picture is looked up again
    IconImage icon;
  };
  std::vector<Entry> entries;
};

// A file whose stamp is what the load saw keeps its target; whether that target is there is
// asked again when every target is checked. Files new or written since are read and checked;
// a 搜索 view's query still filters them.
CategoryStore::ReloadPlan CategoryStore::planReload(int category,
                                                    const std::vector<ListedShortcut>& listing,
                                                    const TargetCheck& check,
                                                    TargetsChecked checked) {
  const std::string& folder = folders_[category - 1];
  const std::vector<std::string>& list = lists_[category - 1];
  const std::vector<EntryFacts>& facts = facts_[category - 1];
  const std::optional<std::string>& query = queries_[category - 1];
  std::unordered_map<std::string_view, int> shown;
  for (std::size_t i = 0; i < list.size(); ++i) shown.emplace(list[i], static_cast<int>(i) + 1);
  ReloadPlan plan;
  plan.entries.reserve(listing.size());
  for (const ListedShortcut& file : listing) {
    ReloadPlan::Entry entry;
    entry.shortcut = folder + file.name;
    const auto old = shown.find(entry.shortcut);
    if (old != shown.end()) entry.from = old->second;
    const bool same = entry.from != 0 && file.stamp.known() && facts[entry.from - 1].stamp == file.stamp;
    if (same) {
      entry.facts = facts[entry.from - 1];
    } else {
      entry.facts = {file.stamp, targetOrNone(files_, entry.shortcut), false};
      if (query && !targetMatches(entry.facts.target, *query)) continue;
    }
    const bool wasMissing = entry.facts.missing;
    if (!same || checked == TargetsChecked::All) {
      entry.facts.missing =
          !entry.facts.target.empty() && check(entry.facts.target) == TargetState::Missing;
    }
    // A program that came back shows its own icon instead of the stand-in.
    entry.newIcon = !same || (wasMissing && !entry.facts.missing);
    plan.entries.push_back(std::move(entry));
  }
  return plan;
}

void CategoryStore::applyReload(int category, ReloadPlan& plan, FolderReload& result) {
  std::vector<std::string>& list = lists_[category - 1];
  std::vector<EntryFacts>& facts = facts_[category - 1];
  result.newIndexOf.assign(list.size(), 0);
  bool same = plan.entries.size() == list.size();
  std::vector<GridPlace> places;
  places.reserve(plan.entries.size());
  for (std::size_t i = 0; i < plan.entries.size(); ++i) {
    ReloadPlan::Entry& entry = plan.entries[i];
    const int at = static_cast<int>(i) + 1;
    GridPlace place;
    place.from = entry.from;
    place.missing = entry.facts.missing;
    if (entry.newIcon) {
      place.caption = entryName(entry.shortcut);
      place.icon = std::move(entry.icon);
      same = false;
    } else {
      same = same && entry.from == at && facts[i].missing == entry.facts.missing;
    }
    if (entry.from != 0) result.newIndexOf[entry.from - 1] = at;
    places.push_back(std::move(place));
  }
  list.clear();
  facts.clear();
  for (ReloadPlan::Entry& entry : plan.entries) {
    list.push_back(std::move(entry.shortcut));
    facts.push_back(std::move(entry.facts));
  }
  result.changed = !same;
  if (result.changed) grid_.rearrange(places);
}

// The icons of new files are looked up before anything changes, and the look-ups may handle
// other messages: a newer load or reload, or a switch of category, ends this one; an add,
// rename or removal of the launcher's own makes it plan again over the changed list. The icons
// found are kept for that, and for the reload that overtook this one (during a burst of changes
// each reload is overtaken by the next until the burst ends).
FolderReload CategoryStore::reloadFromFolder(int category, TargetsChecked checked) {
  FolderReload result;
  if (!valid(category) || category != currentCategory_) return result;
  const std::uint64_t thisLoad = ++loadsStarted_;
  const std::string folder = folders_[category - 1];
  const SharedIconLookup iconOf = newIconLoad_ ? newIconLoad_() : sharing(iconOf_);
  std::unordered_map<std::string, std::pair<FileStamp, IconImage>>& found = reloadIcons_;
  for (;;) {
    const std::uint64_t changesBefore = listChanges_;
    ReloadPlan plan =
        planReload(category, files_.listShortcutFiles(folder), newTargetCheck(), checked);
    for (ReloadPlan::Entry& entry : plan.entries) {
      if (!entry.newIcon) continue;
      const auto known = found.find(entry.shortcut);
      if (known != found.end() && known->second.first == entry.facts.stamp &&
          entry.facts.stamp.known()) {
        entry.icon = known->second.second;
        continue;
      }
      entry.icon = IconImage(iconFor(iconOf, entry.facts).bytes);
      if (thisLoad != loadsStarted_ || !isCurrentFolder(folder)) return result;
      found[entry.shortcut] = {entry.facts.stamp, entry.icon};
    }
    if (changesBefore == listChanges_) {
      applyReload(category, plan, result);
      found.clear();
      return result;
    }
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
  // A folder deleted from outside since it was loaded is made again, as a load makes it.
  files_.createFolder(folder);
  if (!files_.writeShortcut(shortcut, target)) return EntryChange::FileFailed;
  std::vector<std::string>* list = isCurrentFolder(folder) ? currentList() : nullptr;
  if (list == nullptr) return EntryChange::Done;
  ++listChanges_;
  std::vector<EntryFacts>& facts = facts_[currentCategory_ - 1];
  EntryFacts entry{{}, std::string(target), false};
  entry.missing = newTargetCheck()(entry.target) == TargetState::Missing;
  const auto same = std::find_if(list->begin(), list->end(),
                                 [&](const std::string& s) { return sameFileName(s, shortcut); });
  int index = static_cast<int>(same - list->begin()) + 1;
  if (same != list->end()) {
    *same = shortcut;
    facts[index - 1] = std::move(entry);
    grid_.change(index, name, icon);
  } else {
    list->push_back(shortcut);
    facts.push_back(std::move(entry));
    grid_.append(name, icon);
  }
  grid_.setMissing(index, facts[index - 1].missing);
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
  ++listChanges_;
  *entry = renamed;
  EntryFacts& facts = facts_[category - 1][index - 1];
  if (retarget != nullptr && retargeted) {
    facts = {{}, retarget->target, false};
    facts.missing = newTargetCheck()(facts.target) == TargetState::Missing;
  }
  if (category == currentCategory_) {
    if (retarget != nullptr && retargeted) {
      grid_.change(index, newName, retarget->icon);
      grid_.setMissing(index, facts.missing);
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
  ++listChanges_;
  list->erase(list->begin() + (index - 1));
  std::vector<EntryFacts>& facts = facts_[currentCategory_ - 1];
  facts.erase(facts.begin() + (index - 1));
  grid_.remove(index);
  return EntryChange::Done;
}

}  // namespace tavo
