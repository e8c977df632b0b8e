#include "catalogue/run_following_files.h"

namespace tavo {

std::vector<std::string> RunFollowingFiles::listShortcuts(std::string_view folder) {
  std::vector<std::string> names = files_.listShortcuts(folder);
  history_.listed(folder, names);
  return names;
}

// The same listing with the files' stamps, for a load.
std::vector<ListedShortcut> RunFollowingFiles::listShortcutFiles(std::string_view folder) {
  std::vector<ListedShortcut> files = files_.listShortcutFiles(folder);
  std::vector<std::string> names;
  for (const ListedShortcut& file : files) names.push_back(file.name);
  history_.listed(folder, names);
  return files;
}

bool RunFollowingFiles::deleteFile(std::string_view path) {
  if (!files_.deleteFile(path)) return false;
  history_.removed(path);
  return true;
}

bool RunFollowingFiles::moveFile(std::string_view from, std::string_view to) {
  if (!files_.moveFile(from, to)) return false;
  history_.renamed(from, to);
  return true;
}

}  // namespace tavo
