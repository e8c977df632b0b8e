#pragma once

namespace tavo {

struct Launcher;

// "添加程序" and "重命名": opens the program dialog and returns when it is gone. While it is
// open the main window stays usable; a second opening brings the open dialog to the front.
void openProgramDialog(Launcher& l);

}  // namespace tavo
