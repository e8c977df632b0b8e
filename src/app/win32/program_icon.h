#pragma once
#include <windows.h>

namespace tavo {

// The program's own icon at a size (16 or 48), made once from ProgramIcon and kept until exit.
HICON programIcon(int size);

}  // namespace tavo
