#include "catalogue/known_entries.h"

#include <algorithm>
#include <unordered_set>

#include "catalogue/file_names.h"

namespace tavo {

KnownEntries::KnownEntries(std::shared_ptr<const std::string> file) {
  EntryCacheContents contents = readEntryCache(std::move(file));
  std::uint64_t latest = 0;
  for (KnownShortcut& s : contents.shortcuts) {
    latest = std::max(latest, s.lastUse);
    std::string path = s.path;
    shortcuts_.emplace(std::move(path), std::move(s));
  }
  for (KnownPictureUse& use : contents.pictures) {
    latest = std::max(latest, use.lastUse);
    pictures_.emplace(pictureKey(use.picture->target, use.picture->pixels), std::move(use));
  }
  thisStart_ = latest + 1;
}

std::string KnownEntries::pictureKey(std::string_view target, int pixels) {
  std::string key(target);
  key.push_back('\0');
  key += std::to_string(pixels);
  return key;
}

std::optional<std::string> KnownEntries::target(std::string_view shortcut,
                                                const FileStamp& listed) {
  const auto kept = shortcuts_.find(std::string(shortcut));
  if (kept == shortcuts_.end() || !listed.known() || kept->second.stamp != listed) {
    return std::nullopt;
  }
  kept->second.lastUse = thisStart_;
  return kept->second.target;
}

void KnownEntries::keepTarget(std::string_view shortcut, const FileStamp& listed,
                              std::string_view target) {
  const std::string path(shortcut);
  if (target.empty() || !listed.known()) {
    changed_ |= shortcuts_.erase(path) > 0;
    return;
  }
  shortcuts_[path] = {path, listed, std::string(target), thisStart_};
  changed_ = true;
}

void KnownEntries::folderListed(std::string_view folder,
                                const std::vector<ListedShortcut>& files) {
  std::unordered_set<std::string> names;
  for (const ListedShortcut& file : files) names.insert(file.name);
  const std::size_t before = shortcuts_.size();
  std::erase_if(shortcuts_, [&](const auto& kept) {
    const std::string_view path = kept.first;
    return folderPart(path) == folder && !names.count(std::string(path.substr(folder.size())));
  });
  changed_ |= shortcuts_.size() != before;
}

bool KnownEntries::unchanged(const KnownPicture& picture, const StampOf& stampOf) const {
  return std::all_of(picture.sources.begin(), picture.sources.end(), [&](const IconSource& s) {
    const std::optional<FileStamp> now = stampOf(s.path);
    return now && now->known() && *now == s.stamp;
  });
}

SharedIcon KnownEntries::picture(std::string_view target, int pixels, const StampOf& stampOf,
                                 const std::function<MadePicture()>& make) {
  const std::string key = pictureKey(target, pixels);
  const auto kept = pictures_.find(key);
  if (kept != pictures_.end() && unchanged(*kept->second.picture, stampOf)) {
    kept->second.lastUse = thisStart_;
    return kept->second.picture->picture;
  }
  MadePicture made = make();
  SharedIcon icon = shareIcon(std::move(made.picture));
  if (made.sources && !made.sources->empty()) {
    auto picture = std::make_shared<KnownPicture>(
        KnownPicture{std::string(target), pixels, std::move(*made.sources), icon});
    pictures_[key] = {std::move(picture), thisStart_};
    changed_ = true;
  } else if (kept != pictures_.end()) {
    pictures_.erase(kept);
    changed_ = true;
  }
  return icon;
}

EntryCacheContents KnownEntries::snapshot() {
  EntryCacheContents contents;
  std::unordered_set<std::string_view> targets;
  for (const auto& [path, shortcut] : shortcuts_) {
    contents.shortcuts.push_back(shortcut);
    targets.insert(shortcut.target);
  }
  for (const auto& [key, use] : pictures_) {
    if (targets.count(use.picture->target)) contents.pictures.push_back(use);
  }
  changed_ = false;
  return contents;
}

}  // namespace tavo
