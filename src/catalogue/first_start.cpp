#include "catalogue/first_start.h"

namespace tavo {

bool noEntryInAnyCategory(const CategoryStore& store, ShortcutFiles& files) {
  for (int k = 1; k <= CategoryCount; ++k) {
    if (!files.listShortcuts(store.folderOf(k)).empty()) return false;
  }
  return true;
}

}  // namespace tavo
