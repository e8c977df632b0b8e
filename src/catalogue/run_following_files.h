#pragma once
// The shortcut files, telling the run history what becomes of the entries: a rename moves an
// entry's count, a deletion drops it, and a folder's listing drops the counts of entries that
// are no longer in it (deleted or renamed outside the launcher).
#include "catalogue/catalogue_services.h"
#include "catalogue/run_history.h"

namespace tavo {

class RunFollowingFiles : public ShortcutFiles {
 public:
  RunFollowingFiles(ShortcutFiles& files, RunHistory& history)
      : files_(files), history_(history) {}

  void createFolder(std::string_view folder) override { files_.createFolder(folder); }
  std::vector<std::string> listShortcuts(std::string_view folder) override;
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override;
  std::string readTarget(std::string_view shortcutPath) override {
    return files_.readTarget(shortcutPath);
  }
  bool writeShortcut(std::string_view shortcutPath, std::string_view target) override {
    return files_.writeShortcut(shortcutPath, target);
  }
  bool deleteFile(std::string_view path) override;
  bool moveFile(std::string_view from, std::string_view to) override;
  bool exists(std::string_view path) override { return files_.exists(path); }

 private:
  ShortcutFiles& files_;
  RunHistory& history_;
};

}  // namespace tavo
