#pragma once
// "自动扫描": the program shortcuts of the Start Menu and the desktop that the launcher does not
// hold yet. The scan reads only through the sources it is given, so it can run on a thread of
// its own and be stopped between two files.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/localized_name.h"

namespace tavo {

struct FolderEntry {
  std::string name;
  bool folder = false;  // folders that are links elsewhere are not reported as folders
};

struct ScanSources {
  // The entries of a folder (its path ends in a backslash).
  std::function<std::vector<FolderEntry>(std::string_view folder)> listFolder;
  // A shortcut's target path; empty when it has none.
  std::function<std::string(std::string_view shortcut)> readTarget;
  // True for an existing file (not a folder).
  std::function<bool(std::string_view path)> isFile;
  // Asked between two files; true ends the scan early with what it has.
  std::function<bool()> stopped = [] { return false; };
  // Told after each shortcut read how many have been read so far; may be left empty.
  std::function<void(std::size_t looked)> progress;
  // The value a folder's "desktop.ini" gives a file in [LocalizedFileNames] (empty for none),
  // and the loader of the string resources such a value names; either may be left empty.
  std::function<std::string(std::string_view folder, std::string_view file)> localizedValue;
  std::function<std::string(const StringResource&)> loadString;
};

struct ScanCandidate {
  std::string name;    // the name Explorer shows: localized, else the file's without ".lnk"
  std::string target;
  bool operator==(const ScanCandidate&) const = default;
};

// Folders deeper than this below a Start Menu folder are not entered.
inline constexpr int ScanDepth = 12;

// A folder to look through, and how many levels of folders below it are entered: a Start Menu
// is a tree of program groups, while a desktop's own shortcuts lie on it and its folders are
// the user's documents.
struct ScanRoot {
  std::string folder;
  int depth = ScanDepth;
};

// The shortcut files (".lnk" in any letter case) under the roots, each root's tree depth first.
std::vector<std::string> findShortcutFiles(const std::vector<ScanRoot>& roots,
                                           const ScanSources& sources);

// The shortcuts under the roots whose targets are existing files that no category folder's
// shortcut points at (paths compared without ASCII letter case), one per target, named as
// Explorer names them and sorted by that name.
std::vector<ScanCandidate> scanPrograms(const std::vector<ScanRoot>& roots,
                                        const std::vector<std::string>& categoryFolders,
                                        const ScanSources& sources);

}  // namespace tavo
