// Bringing the main window back from the notification area.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/win32/tray_icon.h"

namespace tavo {
namespace {

bool seenMinimised = false;  // the window was visible while minimised

LRESULT CALLBACK watchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsWindowVisible(window) && IsIconic(window)) seenMinimised = true;
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND hiddenMinimisedWindow() {
  WNDCLASSW cls{};
  cls.lpfnWndProc = watchingProc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"TavoRestoreTest";
  RegisterClassW(&cls);
  HWND window = CreateWindowExW(0, cls.lpszClassName, L"restore", WS_POPUP | WS_MINIMIZEBOX,
                                40, 30, 300, 200, nullptr, nullptr, cls.hInstance, nullptr);
  ShowWindow(window, SW_SHOW);
  ShowWindow(window, SW_MINIMIZE);
  ShowWindow(window, SW_HIDE);  // what minimising to the notification area leaves
  return window;
}

void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(RestoreCentred, ComesBackVisibleRestoredAndCentredWithoutShowingMinimised) {
  HWND window = hiddenMinimisedWindow();
  ASSERT_NE(window, nullptr);
  pumpMessages();
  ASSERT_TRUE(IsIconic(window));
  ASSERT_FALSE(IsWindowVisible(window));
  seenMinimised = false;

  restoreCentred(window);
  pumpMessages();

  EXPECT_FALSE(seenMinimised);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_FALSE(IsIconic(window));
  RECT r{};
  GetWindowRect(window, &r);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 200);
  EXPECT_LE(std::abs(r.left - (GetSystemMetrics(SM_CXSCREEN) - 300) / 2), 1);
  EXPECT_LE(std::abs(r.top - (GetSystemMetrics(SM_CYSCREEN) - 200) / 2), 1);
  DestroyWindow(window);
}

}  // namespace
}  // namespace tavo
