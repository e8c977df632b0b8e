#pragma once
// In-memory shortcut files and grid for the category store's tests.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/launcher_state.h"
#include "catalogue/catalogue_services.h"
#include "catalogue/category_store.h"

namespace tavo::testing {

class FakeShortcutFiles : public ShortcutFiles {
 public:
  // folder -> files in listing order: (name, target). A target "<not a shortcut>" reads empty;
  // reading "<service fails>" throws, as a failing service may.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> folders;
  std::set<std::string> createdFolders;
  std::set<std::string> failingPaths;  // writes, deletes and moves from or to these fail
  std::set<std::string> otherPaths;    // programs and folders that exist besides the shortcuts
  std::set<std::string> failingWrites;  // only writes of these fail
  int writes = 0;                       // shortcuts written, successfully or not
  std::map<std::string, FileStamp> stamps;  // by path; a file without one lists unstamped
  int targetReads = 0;

  void add(const std::string& folder, const std::string& name, const std::string& target) {
    folders[folder].emplace_back(name, target);
  }

  void createFolder(std::string_view folder) override {
    createdFolders.emplace(folder);
    folders[std::string(folder)];
  }
  std::vector<std::string> listShortcuts(std::string_view folder) override {
    std::vector<std::string> names;
    for (auto& [name, target] : folders[std::string(folder)]) names.push_back(name);
    return names;
  }
  // With stampByTarget, a file without a stamp of its own gets one that follows its target, as
  // a write time would follow a rewrite.
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override {
    ++stampedListings;
    std::vector<ListedShortcut> files;
    for (auto& [name, target] : folders[std::string(folder)]) {
      const auto stamp = stamps.find(std::string(folder) + name);
      FileStamp own = stamp == stamps.end() ? FileStamp{} : stamp->second;
      if (stamp == stamps.end() && stampByTarget) own = {1, std::hash<std::string>{}(target) | 1};
      files.push_back({name, own});
    }
    return files;
  }
  bool stampByTarget = false;
  int stampedListings = 0;
  std::string readTarget(std::string_view path) override {
    ++targetReads;
    auto* file = find(path);
    if (file != nullptr && file->second == "<service fails>") throw std::runtime_error("service");
    return file == nullptr || file->second == "<not a shortcut>" ? "" : file->second;
  }
  bool writeShortcut(std::string_view path, std::string_view target) override {
    ++writes;
    if (failingPaths.count(std::string(path)) || failingWrites.count(std::string(path))) {
      return false;
    }
    if (auto* file = find(path)) {
      file->second = target;
    } else {
      const auto [folder, name] = split(path);
      folders[folder].emplace_back(name, target);
    }
    return true;
  }
  bool deleteFile(std::string_view path) override {
    if (failingPaths.count(std::string(path))) return false;
    const auto [folder, name] = split(path);
    auto& files = folders[folder];
    std::erase_if(files, [&](auto& f) { return sameName(f.first, name); });
    return true;
  }
  // Like MoveFileW: never onto another existing file, but a name may change its letter case.
  bool moveFile(std::string_view from, std::string_view to) override {
    if (failingPaths.count(std::string(from)) || failingPaths.count(std::string(to))) return false;
    auto* file = find(from);
    auto* existing = find(to);
    const auto [toFolder, toName] = split(to);
    if (file == nullptr || (existing != nullptr && existing != file)) return false;
    if (split(from).first != toFolder) return false;  // shortcuts stay in their folder here
    file->first = toName;
    return true;
  }
  bool exists(std::string_view path) override {
    return otherPaths.count(std::string(path)) > 0 || find(path) != nullptr;
  }

 private:
  static std::pair<std::string, std::string> split(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
  }
  // Like the Windows file system: names compare without ASCII letter case.
  static bool sameName(std::string_view a, std::string_view b) {
    auto fold = [](std::string_view s) {
      std::string out(s);
      for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
      return out;
    };
    return fold(a) == fold(b);
  }
  std::pair<std::string, std::string>* find(std::string_view path) {
    const auto [folder, name] = split(path);
    auto it = folders.find(folder);
    if (it == folders.end()) return nullptr;
    for (auto& file : it->second) {
      if (sameName(file.first, name)) return &file;
    }
    return nullptr;
  }
};

struct GridItem {
  std::string caption;
  IconImage icon;
  bool missing = false;
  bool operator==(const GridItem&) const = default;
};

class FakeGrid : public EntryGrid {
 public:
  std::vector<GridItem> items;
  void removeAll() override { items.clear(); }
  void append(std::string_view caption, const IconImage& icon) override {
    items.push_back({std::string(caption), icon});
  }
  void change(int index, std::string_view caption, const IconImage& icon) override {
    items.at(index - 1) = {std::string(caption), icon};
  }
  void rename(int index, std::string_view caption) override {
    items.at(index - 1).caption = caption;
  }
  void remove(int index) override { items.erase(items.begin() + (index - 1)); }
  void setMissing(int index, bool missing) override { items.at(index - 1).missing = missing; }
  void rearrange(const std::vector<GridPlace>& places) override {
    ++rearranged;
    std::vector<GridItem> made;
    for (const GridPlace& place : places) {
      GridItem item = place.from != 0 ? items.at(place.from - 1) : GridItem{};
      if (place.from == 0 || !place.icon.empty()) item = {place.caption, place.icon};
      item.missing = place.missing;
      made.push_back(item);
    }
    items = std::move(made);
  }
  int rearranged = 0;

  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (auto& item : items) out.push_back(item.caption);
    return out;
  }
};

// A store over the fakes in "C:\\Tavo", category 1 current, whose icon of a target is
// "icon:" + target. duringIconLookup runs once, inside the next lookup, as a message handled
// while an icon is looked up would.
struct StoreFixture {
  LauncherState launcher{1, 0, 0, 0};
  FakeShortcutFiles files;
  FakeGrid grid;
  std::function<void()> duringIconLookup;
  CategoryStore store{"C:\\Tavo", launcher.currentCategory, files, grid,
                      [this](std::string_view target) {
                        if (duringIconLookup) std::exchange(duringIconLookup, nullptr)();
                        return "icon:" + std::string(target);
                      }};
};

}  // namespace tavo::testing
