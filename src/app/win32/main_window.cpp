#include "app/win32/main_window.h"

#include <memory>

#include "app/background_choice.h"
#include "app/shared_state.h"
#include "app/win32/picture.h"
#include "catalogue/category.h"
#include "catalogue/settings_file.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/whole_file.h"
#include "app/run_directory.h"

namespace tavo {
namespace {

constexpr char WindowText[] = "Tavo菜单工具 vs 1.3";
constexpr int WindowX = 50, WindowY = 50, WindowWidth = 900, WindowHeight = 635;

struct MainWindow {
  SharedState* state = nullptr;
  std::unique_ptr<Gdiplus::Bitmap> background;
  IconHandle bigIcon, smallIcon;
};

std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// First steps of the window's set-up: category folders, settings, the background picture.
void setUp(HWND window, MainWindow& self) {
  SharedState& state = *self.state;
  for (int k = 1; k <= CategoryCount; ++k) {
    state.categoryFolders[k - 1] = categoryFolder(state.runDirectory, k);
  }
  const std::string settings = readWholeFile(settingsFilePath(state.runDirectory), 1u << 20);
  state.backgroundPath = iniValue(settings, SettingsSection, BackgroundKey);
  state.backgroundPicture = chooseBackground(
      state.backgroundPath, [](std::string_view path) { return readWholeFile(path); });
  self.background = decodePicture(state.backgroundPicture);

  self.bigIcon.reset(iconFromIcoFile(asText(ProgramIcon), 48));
  self.smallIcon.reset(iconFromIcoFile(asText(ProgramIcon), 16));
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(self.bigIcon.get()));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(self.smallIcon.get()));
}

void paint(HWND window, const MainWindow& self) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  if (self.background) {
    Gdiplus::Graphics graphics(dc);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.DrawImage(self.background.get(), 0, 0, client.right, client.bottom);
  } else {
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  EndPaint(window, &ps);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      self = new MainWindow{static_cast<SharedState*>(create->lpCreateParams)};
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
      break;
    }
    case WM_CREATE:
      setUp(window, *self);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint(window, *self);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete self;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND createMainWindow(HINSTANCE instance, SharedState& state) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof(cls);
  cls.lpfnWndProc = windowProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  cls.lpszClassName = MainWindowClass;
  if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;

  HWND window = CreateWindowExW(0, MainWindowClass, toWide(WindowText).c_str(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WindowX,
                                WindowY, WindowWidth, WindowHeight, nullptr, nullptr, instance,
                                &state);
  if (window != nullptr) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
  }
  return window;
}

}  // namespace tavo
