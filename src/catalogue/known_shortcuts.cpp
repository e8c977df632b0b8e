#include "catalogue/known_shortcuts.h"

namespace tavo {

std::vector<ListedShortcut> KnownShortcuts::listShortcutFiles(std::string_view folder) {
  std::vector<ListedShortcut> files = files_.listShortcutFiles(folder);
  known_.folderListed(folder, files);
  for (const ListedShortcut& file : files) {
    listed_[std::string(folder) + file.name] = file.stamp;
  }
  return files;
}

std::string KnownShortcuts::readTarget(std::string_view shortcutPath) {
  const auto listed = listed_.find(std::string(shortcutPath));
  if (listed == listed_.end()) return files_.readTarget(shortcutPath);
  if (std::optional<std::string> kept = known_.target(shortcutPath, listed->second)) return *kept;
  std::string target = files_.readTarget(shortcutPath);
  known_.keepTarget(shortcutPath, listed->second, target);
  return target;
}

bool KnownShortcuts::writeShortcut(std::string_view shortcutPath, std::string_view target) {
  listed_.erase(std::string(shortcutPath));
  return files_.writeShortcut(shortcutPath, target);
}

bool KnownShortcuts::deleteFile(std::string_view path) {
  listed_.erase(std::string(path));
  return files_.deleteFile(path);
}

bool KnownShortcuts::moveFile(std::string_view from, std::string_view to) {
  listed_.erase(std::string(from));
  listed_.erase(std::string(to));
  return files_.moveFile(from, to);
}

}  // namespace tavo
