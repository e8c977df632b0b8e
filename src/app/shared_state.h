#pragma once
// The state every part of the launcher reads and writes, created once at start-up and released
// at exit. Only the user-interface thread touches it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/launcher_state.h"

namespace tavo {

struct SharedState {
  LauncherState launcher;
  std::string runDirectory;
  std::array<std::string, 4> categoryFolders;          // category 1..4 at [0]..[3]
  std::array<std::vector<std::string>, 4> catalogue;   // shortcut paths in grid order
  std::string backgroundPath;                          // "LuJing" as read at start
  std::string backgroundPicture;                       // the bytes the main window shows
  std::uintptr_t weatherThread = 0;
  std::array<std::uintptr_t, 2> dialogWindows{};       // [0] program dialog, [1] scan window
};

}  // namespace tavo
