#pragma once
// The main window's parts that a load touches, for the benchmarks: a 900 x 635 layered host,
// the four category buttons and the icon grid, placed and styled as the launcher places them.
#include <windows.h>

#include <array>

#include "ui/ui_button.h"
#include "ui/ui_icon_list.h"
#include "ui/win32/ui_host.h"

namespace tavo {

// Dispatches until nothing waits to be painted (at most 5 s).
void settle(UiHost& host);

struct LoadWindow {
  HWND window = nullptr;
  UiHost host;
  std::array<UiButton, 4> buttons;
  UiIconList grid;

  // The window's own procedure (the host subclasses it); shown and painted once on return.
  explicit LoadWindow(WNDPROC procedure);
  ~LoadWindow() { DestroyWindow(window); }
  LoadWindow(const LoadWindow&) = delete;
  LoadWindow& operator=(const LoadWindow&) = delete;

  Point buttonCentre(int k) const {
    Rect r = buttons[k - 1].rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

}  // namespace tavo
