#include "catalogue/remembered_targets.h"

namespace tavo {

std::string RememberedTargets::readTarget(std::string_view shortcutPath) {
  std::string target = files_.readTarget(shortcutPath);
  targets_[std::string(shortcutPath)] = target;
  return target;
}

bool RememberedTargets::writeShortcut(std::string_view shortcutPath, std::string_view target) {
  if (!files_.writeShortcut(shortcutPath, target)) return false;
  targets_[std::string(shortcutPath)] = std::string(target);
  return true;
}

bool RememberedTargets::deleteFile(std::string_view path) {
  if (!files_.deleteFile(path)) return false;
  targets_.erase(std::string(path));
  return true;
}

bool RememberedTargets::moveFile(std::string_view from, std::string_view to) {
  if (!files_.moveFile(from, to)) return false;
  const auto known = targets_.find(std::string(from));
  if (known != targets_.end()) {
    std::string target = std::move(known->second);
    targets_.erase(known);
    targets_[std::string(to)] = std::move(target);
  }
  return true;
}

std::vector<std::string> RememberedTargets::targetsOf(
    const std::vector<std::string>& shortcuts) const {
  std::vector<std::string> out;
  out.reserve(shortcuts.size());
  for (const std::string& shortcut : shortcuts) {
    const auto known = targets_.find(shortcut);
    out.push_back(known != targets_.end() ? known->second : std::string());
  }
  return out;
}

}  // namespace tavo
