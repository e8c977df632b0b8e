#pragma once
// Windows and hosts for the toolkit's tests under Wine: a real native window of the toolkit's
// class, bound to a host, with the messages a user's mouse and keyboard would send.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "ui/geometry.h"
#include "ui/win32/ui_host.h"

namespace tavo::test {

// Initialises the toolkit once for the whole test program.
void ensureToolkit();

// A popup window of "TavoUiWindow", destroyed at the end of the scope unless it is gone.
class TestWindow {
 public:
  explicit TestWindow(Size size = {900, 635}, DWORD style = WS_POPUP | WS_SYSMENU |
                                                            WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  ~TestWindow();
  HWND hwnd() const { return window_; }
  operator HWND() const { return window_; }

 private:
  HWND window_;
};

// Host options for a plain white opaque window: exact colours are easy to predict on it.
HostOptions whiteHost();

// Pixel of the host's surface as 0xAARRGGBB (premultiplied).
std::uint32_t pixelAt(const UiHost& host, Point p);
int red(std::uint32_t argb);
int green(std::uint32_t argb);
int blue(std::uint32_t argb);
int alpha(std::uint32_t argb);

// The mouse and the keyboard, as the messages reach the window's procedure.
void mouseMove(HWND window, Point p);
void leftClick(HWND window, Point p);
void leftDown(HWND window, Point p);
void leftUp(HWND window, Point p);
void rightClick(HWND window, Point p);
void key(HWND window, WPARAM virtualKey);
void typeChar(HWND window, wchar_t unit, UINT message = WM_CHAR);
// Holds Ctrl (or Shift) in the thread's keyboard state for the scope.
class HeldKey {
 public:
  explicit HeldKey(int virtualKey);
  ~HeldKey();

 private:
  int key_;
  BYTE saved_[256];
};

// Dispatches the thread's waiting messages for a while.
void pump(int milliseconds = 0);

// Runs `action` once, from a timer, while a modal loop runs (a message box or a menu).
void afterDelay(int milliseconds, std::function<void()> action);

// The visible top-level window of this thread with a title, or null.
HWND findThreadWindow(const wchar_t* title);

}  // namespace tavo::test
