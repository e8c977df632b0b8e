// The least a program can do to put a translucent window of the launcher's size on the screen:
// a layered popup of 900 x 635 (at the screen's scale), its pixels given once through
// UpdateLayeredWindow, then shown. The load benchmark starts it beside tavo.exe and compares
// the time each takes from its start to a visible window. It ends when its window is closed.
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr wchar_t kClass[] = L"TavoMinimalWindow";

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Gives the window a plain grey picture at 86% opacity, as the launcher's 220 of 255.
bool present(HWND window, int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool shown = false;
  if (bitmap && bits) {
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) pixels[i] = 0xDC606060;  // premultiplied
    HGDIOBJ old = SelectObject(memory, bitmap);
    POINT origin{0, 0};
    SIZE size{width, height};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    shown = UpdateLayeredWindow(window, screen, nullptr, &size, memory, &origin, 0, &blend,
                                ULW_ALPHA) != 0;
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shown;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  const int width = MulDiv(900, dpi, 96), height = MulDiv(635, dpi, 96);
  WNDCLASSEXW cls{sizeof cls};
  cls.lpfnWndProc = windowProc;
  cls.hInstance = instance;
  cls.lpszClassName = kClass;
  RegisterClassExW(&cls);
  HWND window = CreateWindowExW(WS_EX_LAYERED, kClass, L"minimal", WS_POPUP, 50, 50, width,
                                height, nullptr, nullptr, instance, nullptr);
  if (!window || !present(window, width, height)) return 1;
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
