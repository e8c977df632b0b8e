// Acts on the launcher's windows from inside Wine, for the end-to-end driver:
//   tavo-e2e-helper close TITLE   posts a close request to the top-level window with that title
//   tavo-e2e-helper rect TITLE    prints "x y width height" of its client area on the screen
// Exit code 0 on success, 2 when no such window exists, 1 on a usage error.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: tavo-e2e-helper close|rect TITLE\n", stderr);
    return 1;
  }
  HWND window = FindWindowW(nullptr, argv[2]);
  if (window == nullptr) return 2;
  if (std::wcscmp(argv[1], L"close") == 0) {
    return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 2;
  }
  if (std::wcscmp(argv[1], L"rect") == 0) {
    RECT client{};
    POINT origin{0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin)) return 2;
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
  }
  return 1;
}
