#pragma once

namespace tavo {

struct Launcher;

// The side of the grid's icons in layout pixels.
inline constexpr int GridIconSize = 40;

// Lays out the main window on launcher.window: binds the host with the chosen background,
// builds every element, loads category 1 (showing the window during the load, see
// showMainWindow) and builds the two popup menus.
void buildMainWindow(Launcher& launcher);

// Shows the main window with its opening effect, the first time only. Its first frame draws
// every element whole, the grid's visible cells with their pictures and captions.
void showMainWindow(Launcher& launcher);

}  // namespace tavo
