#pragma once
// The launcher's own state, created once at start-up and released at exit. Only the
// user-interface thread touches it.
#include <array>
#include <cstdint>
#include <string>

#include "app/launcher_state.h"

namespace tavo {

struct SharedState {
  LauncherState launcher;
  std::string runDirectory;
  std::string backgroundPath;     // "LuJing" as read at start
  std::string backgroundPicture;  // the bytes the main window shows
  std::array<std::uintptr_t, 2> dialogWindows{};  // [0] program dialog, [1] scan window
};

}  // namespace tavo
