#pragma once
#include <cstdint>

namespace tavo {

// What the launcher remembers about the user's pointing and modes while it runs; nothing of it
// is saved.
struct LauncherState {
  std::int32_t currentCategory = 0;  // 1..4 once the main window is set up
  std::int32_t selectedIndex = 0;    // grid item the pointer last moved onto (1-based)
  std::int32_t pointedIndex = 0;     // grid item last right-clicked; 0 after a click on empty space
  std::int32_t editMode = 0;         // 1 while the delete corners are shown
};

}  // namespace tavo
