// The floor of a start under the platform, for the resident benchmark: a Windows program built
// as tavo.exe is (a window program, the same runtime linked in) that imports what any program
// with a window at least imports, kernel32, user32 and the C runtime, and ends at once.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // One call into user32 keeps it among the imports, as in any program that opens a window;
  // one that asks nothing of the display (asking for the screen's metrics would load Wine's
  // display driver, which a second tavo.exe never does).
  return IsWindow(nullptr) ? 1 : 0;
}
