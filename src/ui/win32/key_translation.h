#pragma once
// Virtual-key codes as the elements' keys, with Shift and Ctrl read from the keyboard state.
#include <windows.h>

#include "ui/input.h"

namespace tavo::win32 {

KeyPress translateKey(WPARAM virtualKey);

}  // namespace tavo::win32
