#include <windows.h>

#include <memory>

#include "app/run_directory.h"
#include "app/win32/icon_grid_pictures.h"
#include "app/win32/launcher.h"
#include "app/win32/main_window.h"
#include "app/win32/single_copy.h"
#include "app/win32/tray_icon.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/whole_file.h"
#include "ui/win32/toolkit.h"

namespace tavo {

Launcher::Launcher() = default;
Launcher::~Launcher() = default;

// The launcher's start routine: builds its state and user-interface objects, starts the
// toolkit, creates the main window (whose creation sets everything else up) and runs the
// message loop. The exit code is 0 however the window was closed. OLE, for the shell links,
// the icon decoder and drag-and-drop, is initialised on this thread at its first use, which
// on a start that finds its shortcuts and icons kept comes after the first frame.
int startRoutine(HINSTANCE instance) {
  OleOnDemand ole;
  auto launcher = std::make_unique<Launcher>();
  launcher->state.runDirectory = runDirectoryOf(executablePath());
  initialiseToolkit();
  readBitmapIconsOurselves();
  if (createMainWindow(instance, *launcher) == nullptr) return 0;

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace tavo

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Before anything else: a second start hands over to the running copy and ends.
  const std::optional<tavo::KernelHandle> onlyCopy = tavo::claimTheOnlyCopy();
  if (!onlyCopy) return 0;
  return tavo::startRoutine(instance);
}
