#pragma once
// The shortcut files with the targets of earlier starts: a shortcut whose size and last-write
// time in the folder's listing are those it was read at gives its kept target without the
// shell-link service; any other is read and its target kept.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue_services.h"
#include "catalogue/known_entries.h"

namespace tavo {

class KnownShortcuts : public ShortcutFiles {
 public:
  KnownShortcuts(ShortcutFiles& files, KnownEntries& known) : files_(files), known_(known) {}

  void createFolder(std::string_view folder) override { files_.createFolder(folder); }
  std::vector<std::string> listShortcuts(std::string_view folder) override {
    return files_.listShortcuts(folder);
  }
  // Also tells the kept entries what the folder holds now, and remembers the stamps for the
  // reads that follow.
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override;
  std::string readTarget(std::string_view shortcutPath) override;
  bool writeShortcut(std::string_view shortcutPath, std::string_view target) override;
  bool deleteFile(std::string_view path) override;
  bool moveFile(std::string_view from, std::string_view to) override;
  bool exists(std::string_view path) override { return files_.exists(path); }

 private:
  ShortcutFiles& files_;
  KnownEntries& known_;
  // The stamps of the last listing of each shortcut; a file changed through here has none.
  std::unordered_map<std::string, FileStamp> listed_;
};

}  // namespace tavo
