#include "app/win32/main_window.h"

#include "app/background_choice.h"
#include "app/run_directory.h"
#include "app/tray_text.h"
#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "app/win32/main_layout.h"
#include "app/win32/tray_icon.h"
#include "catalogue/settings_file.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/whole_file.h"
#include "app/win32/program_icon.h"

namespace tavo {
namespace {

constexpr int WindowX = 50, WindowY = 50, WindowWidth = 900, WindowHeight = 635;

Launcher* launcherOf(HWND window) {
  return reinterpret_cast<Launcher*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

IconImage builtInDocumentIcon(std::string_view) {
  return IconImage(reinterpret_cast<const char*>(DefaultDocumentIcon.data()),
                   DefaultDocumentIcon.size());
}

// The first steps of the window's set-up, then its layout.
void setUp(Launcher& l) {
  SharedState& s = l.state;
  l.tray = std::make_unique<TrayIcon>(l.window);
  l.gridEntries = std::make_unique<IconGridEntries>(l.iconGrid);
  l.view = std::make_unique<MainCatalogueView>(l);
  l.store = std::make_unique<CategoryStore>(s.runDirectory, s.launcher.currentCategory, l.files,
                                            *l.gridEntries, builtInDocumentIcon);
  l.commands = std::make_unique<CatalogueCommands>(s.launcher, *l.store, l.files, *l.view, l.shell);

  const std::string settings = readWholeFile(settingsFilePath(s.runDirectory), 1u << 20);
  s.backgroundPath = iniValue(settings, SettingsSection, BackgroundKey);
  s.backgroundPicture = chooseBackground(
      s.backgroundPath, [](std::string_view path) { return readWholeFile(path); });
  buildMainWindow(l);
}

// Ends the launcher: no tray icon is left behind and the message loop ends with code 0.
void closeProcedure(Launcher& l) {
  if (l.closing) return;
  l.closing = true;
  if (l.tray) l.tray->remove();
  DestroyWindow(l.window);
  PostQuitMessage(0);
}

// Minimised: hide to the notification area. Any other move or state: no tray icon.
void stateChanged(Launcher& l) {
  if (!l.tray || l.closing) return;
  if (IsIconic(l.window)) {
    if (IsWindowVisible(l.window)) ShowWindow(l.window, SW_HIDE);
    l.tray->show(programIcon(48), trayTooltip(MainWindowText));
  } else {
    l.tray->remove();
  }
}

// A left click on the tray icon brings the window back, centred on the primary screen.
void trayEvent(Launcher& l, int number) {
  if (number != 1) return;
  ShowWindow(l.window, SW_SHOW);
  ShowWindow(l.window, SW_RESTORE);
  RECT r{};
  GetWindowRect(l.window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  SetWindowPos(l.window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetForegroundWindow(l.window);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Launcher* l = launcherOf(window);
  switch (message) {
    case WM_NCCREATE: {
      l = static_cast<Launcher*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      l->window = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(l));
      break;
    }
    case WM_CREATE:
      setUp(*l);
      return 0;
    case WM_MOUSEMOVE:
      l->mainHost.setDraggable(true);
      return 0;
    case WM_WINDOWPOSCHANGED:
      stateChanged(*l);
      break;
    case TrayMessage:
      trayEvent(*l, trayEventNumber(lParam));
      return 0;
    case WM_CLOSE:
    case WM_DESTROY:
      if (l) closeProcedure(*l);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND createMainWindow(HINSTANCE instance, Launcher& launcher) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof(cls);
  cls.lpfnWndProc = windowProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  cls.hIcon = programIcon(48);
  cls.hIconSm = programIcon(16);
  cls.lpszClassName = MainWindowClass;
  if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  return CreateWindowExW(0, MainWindowClass, toWide(MainWindowText).c_str(),
                         WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, WindowX,
                         WindowY, WindowWidth, WindowHeight, nullptr, nullptr, instance,
                         &launcher);
}

}  // namespace tavo
