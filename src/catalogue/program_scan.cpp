#include "catalogue/program_scan.h"

#include <algorithm>
#include <unordered_set>

#include "catalogue/file_names.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

bool isShortcutName(std::string_view name) { return lowerLetters(pathExtension(name)) == ".lnk"; }

std::string withBackslash(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || findLastText(out, "\\") != out.size() - 1) out += '\\';
  return out;
}

// levels: how many levels of folders below this one are still entered.
void walk(const std::string& folder, int levels, const ScanSources& sources,
          std::vector<std::string>& found) {
  for (const FolderEntry& entry : sources.listFolder(folder)) {
    if (sources.stopped()) return;
    if (entry.folder) {
      if (levels > 0 && entry.name != "." && entry.name != "..") {
        walk(folder + entry.name + "\\", levels - 1, sources, found);
      }
    } else if (isShortcutName(entry.name)) {
      found.push_back(folder + entry.name);
    }
  }
}

// The targets the categories already hold, folded for comparison.
std::unordered_set<std::string> heldTargets(const std::vector<std::string>& categoryFolders,
                                            const ScanSources& sources) {
  std::unordered_set<std::string> held;
  for (const std::string& folder : categoryFolders) {
    const std::string base = withBackslash(folder);
    for (const FolderEntry& entry : sources.listFolder(base)) {
      if (sources.stopped()) return held;
      if (!entry.folder && isShortcutName(entry.name)) {
        held.insert(lowerLetters(sources.readTarget(base + entry.name)));
      }
    }
  }
  return held;
}

// The name Explorer shows for a shortcut: what its folder's desktop.ini gives, else its own.
std::string shownName(std::string_view shortcut, const ScanSources& sources) {
  if (sources.localizedValue) {
    const std::string_view folder = folderPart(shortcut);
    const std::string value = sources.localizedValue(folder, shortcut.substr(folder.size()));
    std::string name = localizedName(value, sources.loadString);
    if (!name.empty()) return name;
  }
  return entryName(shortcut);
}

}  // namespace

std::vector<std::string> findShortcutFiles(const std::vector<ScanRoot>& roots,
                                           const ScanSources& sources) {
  std::vector<std::string> found;
  for (const ScanRoot& root : roots) {
    if (!root.folder.empty()) walk(withBackslash(root.folder), root.depth, sources, found);
  }
  return found;
}

std::vector<ScanCandidate> scanPrograms(const std::vector<ScanRoot>& roots,
                                        const std::vector<std::string>& categoryFolders,
                                        const ScanSources& sources) {
  std::unordered_set<std::string> taken = heldTargets(categoryFolders, sources);
  std::vector<ScanCandidate> candidates;
  std::size_t looked = 0;
  for (const std::string& shortcut : findShortcutFiles(roots, sources)) {
    if (sources.stopped()) break;
    std::string target = sources.readTarget(shortcut);
    if (sources.progress) sources.progress(++looked);
    if (target.empty() || taken.count(lowerLetters(target)) || !sources.isFile(target)) continue;
    taken.insert(lowerLetters(target));
    candidates.push_back({shownName(shortcut, sources), std::move(target)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ScanCandidate& a, const ScanCandidate& b) { return a.name < b.name; });
  return candidates;
}

}  // namespace tavo
