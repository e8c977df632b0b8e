#include "catalogue/catalogue_commands.h"

#include "catalogue/file_names.h"
#include "text/path_text.h"

namespace tavo {
namespace {

// The list element at a 1-based index of the current category, or null when out of range.
const std::string* entryAt(const CategoryStore& store, int category, int index) {
  const std::vector<std::string>& list = store.listOf(category);
  if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
  return &list[index - 1];
}

}  // namespace

std::string programFolderOf(std::string_view target) { return std::string(folderPart(target)); }

std::string missingTargetText(std::string_view name, std::string_view target) {
  return "“" + std::string(name) + "”的目标已不存在：\n" + std::string(target) +
         "\n程序可能已被卸载或移走，或者它所在的驱动器现在不在。";
}

void CatalogueCommands::switchCategory(int category) {
  if (launcher_.currentCategory == category) return;
  launcher_.currentCategory = category;
  store_.loadCategory(category);
}

void CatalogueCommands::searchCategory() {
  const std::string query = view_.searchText();
  store_.searchCategory(launcher_.currentCategory, query);
  view_.setSearchText("");
}

void CatalogueCommands::refreshCategory() { store_.loadCategory(launcher_.currentCategory); }

void CatalogueCommands::onPointedItem(int index) {
  launcher_.selectedIndex = index;
  view_.setDeleteCorner(launcher_.editMode == 1);
}

// The target is checked again now: it may have come back (a drive plugged in) or gone since
// the category was loaded.
bool CatalogueCommands::tellIfMissing(int index) {
  const int category = launcher_.currentCategory;
  const std::string* shortcut = entryAt(store_, category, index);
  if (shortcut == nullptr || !store_.checkMissingNow(category, index)) return false;
  view_.reportFailure(missingTargetText(entryName(*shortcut), store_.targetOf(category, index)));
  return true;
}

void CatalogueCommands::runSelected() { runEntry(launcher_.selectedIndex, RunAs::User); }

void CatalogueCommands::runEntry(int index, RunAs how) {
  const std::string* shortcut = entryAt(store_, launcher_.currentCategory, index);
  if (shortcut == nullptr || tellIfMissing(index)) return;
  const std::string path = *shortcut;  // the shell may run other handlers meanwhile
  const bool started =
      how == RunAs::Administrator ? shell_.openAsAdministrator(path) : shell_.open(path);
  if (started) runs_.ran(path);
}

bool CatalogueCommands::folderChanged(int category, TargetsChecked checked) {
  if (category != launcher_.currentCategory) return false;
  const FolderReload reload = store_.reloadFromFolder(category, checked);
  if (!reload.changed) return false;
  auto follow = [&reload](std::int32_t& index) {
    if (index >= 1 && index <= static_cast<int>(reload.newIndexOf.size())) {
      index = reload.newIndexOf[index - 1];
    }
  };
  follow(launcher_.selectedIndex);
  follow(launcher_.pointedIndex);
  return true;
}

void CatalogueCommands::deleteItem(int index) {
  const std::string* shortcut = entryAt(store_, launcher_.currentCategory, index);
  if (shortcut == nullptr) return;
  const std::string path = *shortcut;
  if (store_.removeEntry(index) == EntryChange::FileFailed) {
    view_.reportFailure(std::string(DeleteFailedText) + path);
  }
}

void CatalogueCommands::onItemRightClick(int index) {
  if (index < 1 || index > view_.gridCount()) return;
  launcher_.pointedIndex = index;
  view_.popUpItemMenu();
}

void CatalogueCommands::onBackgroundRightClick() {
  launcher_.pointedIndex = 0;
  view_.popUpBackgroundMenu();
}

// A target that cannot be read has no folder: nothing is opened rather than handing the shell
// an empty path.
void CatalogueCommands::openProgramFolder() {
  const std::string* shortcut =
      entryAt(store_, launcher_.currentCategory, launcher_.pointedIndex);
  if (shortcut == nullptr) return;
  const std::string folder = programFolderOf(files_.readTarget(*shortcut));
  if (!folder.empty()) shell_.openFolder(folder);
}

void CatalogueCommands::toggleEditMode() {
  launcher_.editMode = launcher_.editMode == 0 ? 1 : 0;
  view_.setEditModeMenuText(launcher_.editMode == 1 ? EditModeOffText : EditModeOnText);
  view_.setDeleteCorner(launcher_.editMode == 1);
}

}  // namespace tavo
