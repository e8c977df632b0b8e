#pragma once
// The dots per inch a window is shown at, asked of the system in the way each version allows:
// Windows 10 (1607) and later tell each window's monitor's dpi (GetDpiForWindow, looked up at
// run time so that the program still starts on Windows 7); older systems have one dpi for the
// whole desktop (the screen's LOGPIXELSX). A process the system treats as not dpi aware is told
// 96 either way and is stretched by the system instead.
#include <windows.h>

#include "ui/display_scale.h"

namespace tavo::win32 {

DisplayScale scaleOfWindow(HWND window);
// For a window about to be made: its owner's scale, else the desktop's.
DisplayScale scaleForNewWindow(HWND owner);

}  // namespace tavo::win32
