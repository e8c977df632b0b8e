#pragma once
// The four category folders and their in-memory lists. The list of the current category is
// index-aligned with the icon grid: grid item i and list element i name the same shortcut,
// whatever handlers run while an icon is being looked up.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/catalogue_services.h"
#include "catalogue/category.h"

namespace tavo {

enum class EntryChange {
  Done,
  FileFailed,     // the shortcut could not be written, moved or deleted; nothing changed
  OutOfRange,     // no such entry in the current category
  NameTaken,      // another entry of the category has that name; nothing changed
  TargetFailed,   // renamed, but the new target could not be written into the shortcut
  BadName,        // the name cannot name a file in the folder (entryNameFault); nothing written
};

// A new target for a renamed entry, and the icon to show for it.
struct EntryRetarget {
  std::string target;
  IconImage icon;
};

// How a store tells entries whose target is gone: a check made for each load, and the icon such
// an entry shows (a program that is gone cannot give its own).
struct MissingTargets {
  TargetChecks newCheck;
  IconLookup iconOf;
};

// What a load found out about an entry besides its shortcut path, kept while it is listed.
struct EntryFacts {
  FileStamp stamp;          // the shortcut file's stamp when it was read (unknown: read again)
  std::string target;
  bool missing = false;     // the target was gone when last checked
};

// Which targets a reload from the folder checks: only those of the files it reads afresh (whose
// icon depends on the answer), the kept entries keeping their last answer; or every entry's.
enum class TargetsChecked { ReadAfresh, All };

// What a reload from the folder did to the current category's entries.
struct FolderReload {
  bool changed = false;        // the grid was made again
  std::vector<int> newIndexOf;  // [i - 1]: where old entry i stands now (0: gone)
};

class CategoryStore {
 public:
  // currentCategory is the launcher's field, read on every operation. iconOf finds single
  // icons; each load of a category looks its entries up through a lookup newIconLoad makes for
  // it (through iconOf when there is none).
  CategoryStore(std::string_view runDirectory, const std::int32_t& currentCategory,
                ShortcutFiles& files, EntryGrid& grid, IconLookup iconOf,
                IconLoads newIconLoad = {});

  // The folder of category 1..4 (ending in a backslash); empty for any other number.
  std::string folderOf(int category) const;
  // The category's shortcut paths in grid order; an empty list for any other number.
  const std::vector<std::string>& listOf(int category) const;
  // True when folder is the folder of the current category.
  bool isCurrentFolder(std::string_view folder) const;

  // Rebuilds the grid and the list of category (the caller has made it current) from its folder.
  void loadCategory(int category);
  // The same, keeping only the entries whose target contains query (case-sensitive, whole
  // characters); an empty query keeps every entry with a non-empty target.
  void searchCategory(int category, std::string_view query);

  // Brings the current category's grid and list in line with its folder after the folder
  // changed on disk, keeping what did not change: an entry whose shortcut file is as it was
  // keeps its grid item and picture (only its target is checked again), other files are read
  // and their icons looked up. A folder that is gone shows as empty and is not made again
  // here. A category that is not current is left alone: switching to it loads it anyway.
  // A 搜索 view keeps its query. Nothing changes when the folder holds what is shown.
  // TargetsChecked::ReadAfresh leaves the kept entries' targets to a later reload that checks
  // All: the changed folder is then on screen before the whole category's targets are asked.
  FolderReload reloadFromFolder(int category, TargetsChecked checked = TargetsChecked::All);

  // Targets are checked with these from now on (without them every target counts as present).
  void followTargets(MissingTargets missing) { missing_ = std::move(missing); }
  // Whether entry index (1-based) of the category had a missing target when last checked.
  bool entryMissing(int category, int index) const;
  // The target entry index of the category had when last read; empty for none.
  std::string targetOf(int category, int index) const;
  // Whether each entry of the category had a missing target, in list order.
  std::vector<bool> missingOf(int category) const;
  // Checks the target of entry index of the category again now and keeps the answer; the grid
  // shows it. False for an entry that does not exist.
  bool checkMissingNow(int category, int index);

  // Writes folder + entryName(path) + ".lnk" pointing at path; when folder is the current
  // category's, shows the entry (replacing the item of an entry of the same name). Grid and
  // list change only after the shortcut was written. A name that cannot name a file in the
  // folder writes nothing.
  EntryChange addEntry(const IconImage& icon, std::string_view path, std::string_view folder);
  // The same with the entry's name given instead of taken from the path.
  EntryChange addNamedEntry(const IconImage& icon, std::string_view name, std::string_view target,
                            std::string_view folder);
  // Moves the shortcut (a path in its category's list, shown or not) to its folder + newName +
  // ".lnk" and, with a retarget, writes the new target into it; when its category is shown,
  // the entry's item then shows the new name (and the retarget's icon). Refused when another
  // entry of the category has that name, or the name cannot name a file there. List (and
  // grid) change only after the file was moved.
  EntryChange renameEntry(std::string_view shortcut, std::string_view newName,
                          const EntryRetarget* retarget = nullptr);
  // Deletes the shortcut of grid item index of the current category, then its item.
  EntryChange removeEntry(int index);

  // The icon the launcher shows for a target; it may handle pending messages.
  IconImage iconOf(std::string_view target) const { return iconOf_(target); }

 private:
  std::vector<std::string>* currentList();
  // The category (1..4) whose folder holds the shortcut, 0 when none does.
  int categoryHolding(std::string_view shortcut) const;
  void load(int category, const std::string* query);
  TargetCheck newTargetCheck() const;
  SharedIcon iconFor(const SharedIconLookup& iconOf, const EntryFacts& facts) const;
  struct ReloadPlan;
  ReloadPlan planReload(int category, const std::vector<ListedShortcut>& listing,
                        const TargetCheck& check, TargetsChecked checked);
  void applyReload(int category, ReloadPlan& plan, FolderReload& result);

  std::array<std::string, CategoryCount> folders_;
  std::array<std::vector<std::string>, CategoryCount> lists_;
  std::array<std::vector<EntryFacts>, CategoryCount> facts_;  // aligned with lists_
  std::array<std::optional<std::string>, CategoryCount> queries_;  // of a 搜索 view
  const std::int32_t& currentCategory_;
  ShortcutFiles& files_;
  EntryGrid& grid_;
  IconLookup iconOf_;
  IconLoads newIconLoad_;
  MissingTargets missing_;
  std::uint64_t loadsStarted_ = 0;
  std::uint64_t listChanges_ = 0;  // adds, renames and removals, which a reload must not undo
  // Icons reloads looked up (shortcut path -> stamp, icon), until one of them is applied.
  std::unordered_map<std::string, std::pair<FileStamp, IconImage>> reloadIcons_;
};

}  // namespace tavo
