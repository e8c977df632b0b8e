#include "test_window.h"

#include <windowsx.h>

#include <gtest/gtest.h>

#include <cstring>

#include "ui/win32/toolkit.h"

namespace tavo::test {

void ensureToolkit() { ASSERT_TRUE(initialiseToolkit()); }

TestWindow::TestWindow(Size size, DWORD style) {
  ensureToolkit();
  window_ = CreateWindowExW(0, UiWindowClass, L"Tavo test", style, 40, 40, size.width, size.height,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

TestWindow::~TestWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

HostOptions whiteHost() {
  HostOptions options;
  options.backgroundColour = 0xFFFFFFFF;
  options.captionStyle = 0;
  options.cornerRadius = 0;
  options.blurBehind = false;
  // Dragging would enter the system's move loop, which waits for a real mouse.
  options.draggable = false;
  return options;
}

std::uint32_t pixelAt(const UiHost& host, Point p) { return host.surface().pixel(p.x, p.y); }
int red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
int green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
int blue(std::uint32_t argb) { return argb & 0xFF; }
int alpha(std::uint32_t argb) { return argb >> 24; }

namespace {

LPARAM at(Point p) { return MAKELPARAM(p.x, p.y); }

}  // namespace

void mouseMove(HWND window, Point p) { SendMessageW(window, WM_MOUSEMOVE, 0, at(p)); }
void leftDown(HWND window, Point p) { SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at(p)); }
void leftUp(HWND window, Point p) { SendMessageW(window, WM_LBUTTONUP, 0, at(p)); }

void leftClick(HWND window, Point p) {
  mouseMove(window, p);
  leftDown(window, p);
  leftUp(window, p);
}

void rightClick(HWND window, Point p) {
  mouseMove(window, p);
  SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at(p));
  SendMessageW(window, WM_RBUTTONUP, 0, at(p));
}

void key(HWND window, WPARAM virtualKey) { SendMessageW(window, WM_KEYDOWN, virtualKey, 1); }

void typeChar(HWND window, wchar_t unit, UINT message) { SendMessageW(window, message, unit, 1); }

HeldKey::HeldKey(int virtualKey) : key_(virtualKey) {
  GetKeyboardState(saved_);
  BYTE state[256];
  std::memcpy(state, saved_, sizeof state);
  state[virtualKey] |= 0x80;
  SetKeyboardState(state);
}

HeldKey::~HeldKey() { SetKeyboardState(saved_); }

void pump(int milliseconds) { waitDispatching(milliseconds); }

namespace {

std::function<void()>& pendingAction() {
  static std::function<void()> action;
  return action;
}

void CALLBACK runPending(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  std::function<void()> action = std::move(pendingAction());
  pendingAction() = nullptr;
  if (action) action();
}

}  // namespace

void afterDelay(int milliseconds, std::function<void()> action) {
  pendingAction() = std::move(action);
  SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), runPending);
}

HWND findThreadWindow(const wchar_t* title) {
  struct Search {
    const wchar_t* title;
    HWND found;
  } search{title, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t text[128] = {};
        GetWindowTextW(window, text, 128);
        if (IsWindowVisible(window) && std::wcscmp(text, s->title) == 0) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace tavo::test
