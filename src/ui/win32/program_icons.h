#pragma once
// The program's own icon as the small and big icons of its windows, at the sizes of the
// screen a window is shown on.
#include <windows.h>

#include <cstdint>

#include "ui/display_scale.h"

namespace tavo::win32 {

// The program's icon `side` layout pixels square at `scale`, made once and kept until exit; null
// when it cannot be made. At 96 dpi it is made from the built-in 48-pixel picture, as it always
// was; on larger scales from the program's icon group, which holds the same design drawn for
// more sizes (the built-in picture when the running program has none).
HICON programIcon(int side, DisplayScale scale = {});
// Gives the window the program's icon as its small icon (16 layout pixels, what a caption
// shows) and its big icon (`bigSide` layout pixels), each at the window's scale.
void setProgramIcons(HWND window, int bigSide = 32);
void setProgramIcons(HWND window, int bigSide, DisplayScale scale);

// A Windows RGB value 0x00BBGGRR as 0x00RRGGBB.
std::uint32_t bgrToRgb(std::uint32_t bgr);

}  // namespace tavo::win32
