#pragma once

namespace tavo {

struct Launcher;

// The side of the grid's icons in layout pixels.
inline constexpr int GridIconSize = 40;

// Lays out the main window on launcher.window: binds the host with the chosen background,
// builds every element in order, shows the window with its opening effect part-way through,
// loads category 1 and builds the two popup menus.
void buildMainWindow(Launcher& launcher);

}  // namespace tavo
