#pragma once
// Pops a UiMenu up in a window of its own and waits for a choice.
#include <windows.h>

#include <optional>

#include "ui/geometry.h"

namespace tavo {
class UiMenu;
}

namespace tavo::win32 {

// Shows the menu at `at` (screen coordinates) or at the pointer, moved left or up to stay in
// the work area, until an item is chosen, a click lands outside it, Escape is pressed or the
// program loses the pointer; a chosen item's handler runs after the window is gone.
void popUpMenu(UiMenu& menu, HWND owner, std::optional<Point> at);

}  // namespace tavo::win32
