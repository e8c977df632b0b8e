#pragma once
// The shortcut files, remembering the target of every shortcut read or written through them,
// so that the live filter matches targets without reading a shortcut again. A shortcut moved
// or deleted through them takes its target along or drops it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue_services.h"

namespace tavo {

class RememberedTargets : public ShortcutFiles {
 public:
  explicit RememberedTargets(ShortcutFiles& files) : files_(files) {}

  void createFolder(std::string_view folder) override { files_.createFolder(folder); }
  std::vector<std::string> listShortcuts(std::string_view folder) override {
    return files_.listShortcuts(folder);
  }
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override {
    return files_.listShortcutFiles(folder);
  }
  std::string readTarget(std::string_view shortcutPath) override;
  bool writeShortcut(std::string_view shortcutPath, std::string_view target) override;
  bool deleteFile(std::string_view path) override;
  bool moveFile(std::string_view from, std::string_view to) override;
  bool exists(std::string_view path) override { return files_.exists(path); }

  // The targets last read from or written into the shortcuts, empty for one not known.
  std::vector<std::string> targetsOf(const std::vector<std::string>& shortcuts) const;

 private:
  ShortcutFiles& files_;
  std::unordered_map<std::string, std::string> targets_;
};

}  // namespace tavo
