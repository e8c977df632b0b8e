#pragma once
// The program's own icon (ProgramIcon) as the small and big icons of the toolkit's windows.
#include <windows.h>

#include <cstdint>

namespace tavo::win32 {

void setProgramIcons(HWND window);
// A Windows RGB value 0x00BBGGRR as 0x00RRGGBB.
std::uint32_t bgrToRgb(std::uint32_t bgr);

}  // namespace tavo::win32
