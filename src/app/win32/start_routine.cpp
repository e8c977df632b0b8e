#include <windows.h>

#include <memory>

#include "app/run_directory.h"
#include "app/shared_state.h"
#include "app/win32/main_window.h"
#include "app/win32/picture.h"
#include "platform/win32/whole_file.h"

namespace tavo {

// The launcher's start routine: builds the shared state, starts the drawing services, creates
// the main window (whose creation sets the rest up) and runs the message loop.
int startRoutine(HINSTANCE instance) {
  auto state = std::make_unique<SharedState>();
  state->runDirectory = runDirectoryOf(executablePath());

  GdiplusSession gdiplus;
  if (createMainWindow(instance, *state) == nullptr) return 0;

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace tavo

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return tavo::startRoutine(instance);
}
