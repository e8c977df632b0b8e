#pragma once

namespace tavo {

struct Launcher;

// Lays out the main window on launcher.window: binds the host with the chosen background,
// builds every element in order, shows the window with its opening effect part-way through,
// loads category 1 and builds the two popup menus.
void buildMainWindow(Launcher& launcher);

}  // namespace tavo
