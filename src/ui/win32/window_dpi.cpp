#include "ui/win32/window_dpi.h"

#include "ui/win32/scoped_gdi.h"

namespace tavo::win32 {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);

GetDpiForWindowCall getDpiForWindow() {
  static const GetDpiForWindowCall call = [] {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetDpiForWindowCall>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
  }();
  return call;
}

// Read once: the system's dpi stays what it was at the process's start (Windows asks the user
// to sign out when it changes), and a read costs a screen device context, some 60 us under
// Wine, where text is measured at this scale for every caption a repaint draws.
int desktopDpi() {
  static const int dpi = [] {
    ScreenDc screen;
    return screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : BaseDpi;
  }();
  return dpi;
}

}  // namespace

DisplayScale scaleOfWindow(HWND window) {
  if (window && IsWindow(window)) {
    if (GetDpiForWindowCall call = getDpiForWindow()) return scaleOfDpi(static_cast<int>(call(window)));
  }
  return scaleOfDpi(desktopDpi());
}

DisplayScale scaleForNewWindow(HWND owner) {
  return owner && IsWindow(owner) ? scaleOfWindow(owner) : scaleOfDpi(desktopDpi());
}

}  // namespace tavo::win32
