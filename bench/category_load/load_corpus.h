#pragma once
// The benchmark's run directory: the four category folders, filled with copies of shortcuts to
// real executables of the prefix (notepad, regedit, winemine, ...), taken in turn.
#include <array>
#include <string>
#include <vector>

namespace tavo {

// How many shortcuts each category folder gets: 1 "常用" .. 4 "其他".
using CategorySizes = std::array<int, 4>;

// The executables of the prefix that the shortcuts point at (those that exist, at most 12).
std::vector<std::string> prefixPrograms();

// Makes the run directory afresh and fills its category folders; false when no program of the
// prefix exists or a shortcut cannot be written.
bool prepareRunDirectory(const std::string& runDirectory, const CategorySizes& sizes);
void removeRunDirectory(const std::string& runDirectory);

}  // namespace tavo
