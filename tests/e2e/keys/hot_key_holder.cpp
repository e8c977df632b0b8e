// Holds a global hot key the way another program would, for the launcher's tests:
//   tavo-e2e-hotkey-holder.exe   registers Alt+Space, prints "held" (or "taken") and keeps it
//                                until the process is ended.
#include <windows.h>

#include <cstdio>

int wmain() {
  if (!RegisterHotKey(nullptr, 1, MOD_ALT, VK_SPACE)) {
    std::printf("taken\n");
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
