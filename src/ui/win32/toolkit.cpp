#include "ui/win32/toolkit.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "generated/builtin_pictures.h"
#include "ui/ui_edit.h"
#include "ui/ui_menu.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/menu_popup.h"
#include "ui/win32/program_icons.h"
#include "ui/win32/window_dpi.h"

namespace tavo {

namespace {

struct ToolkitState {
  bool initialised = false;
  ULONG_PTR gdiplusToken = 0;
  int majorVersion = 0;
  UiMenu editMenu;
  UiEdit* editTarget = nullptr;
};

ToolkitState& state() {
  // Never destroyed: elements held by the program's shared state release their GDI+ bitmaps
  // during exit, so GDI+ must outlive every static object.
  static ToolkitState* toolkit = new ToolkitState;
  return *toolkit;
}

int readMajorVersion() {
  // GetVersionEx reports the version the program is manifested for; the kernel's own call
  // reports the real one.
  using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{sizeof info};
  if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
    auto get = reinterpret_cast<RtlGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (get && get(&info) == 0) return static_cast<int>(info.dwMajorVersion);
  }
  return static_cast<int>(LOBYTE(LOWORD(GetVersion())));
}

bool registerWindowClass() {
  WNDCLASSEXW windowClass{sizeof windowClass};
  if (GetClassInfoExW(GetModuleHandleW(nullptr), UiWindowClass, &windowClass)) return true;
  windowClass = {sizeof windowClass};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = UiWindowClass;
  return RegisterClassExW(&windowClass) != 0;
}

void buildEditMenu(UiMenu& menu) {
  auto on = [](void (UiEdit::*command)()) {
    return [command] {
      if (UiEdit* target = state().editTarget) (target->*command)();
    };
  };
  menu.addItem("剪切(&T)", {}, MenuItemKind::Normal, on(&UiEdit::cut));
  menu.addItem("复制(&C)", {}, MenuItemKind::Normal, on(&UiEdit::copy));
  menu.addItem("粘贴(&P)", {}, MenuItemKind::Normal, on(&UiEdit::paste));
  menu.addItem("", {}, MenuItemKind::Separator);
  menu.addItem("全部选择(&A)", {}, MenuItemKind::Normal, on(&UiEdit::selectEverything));
}

void installServices() {
  ToolkitServices& services = toolkitServices();
  services.decodePicture = [](PictureBytes bytes) -> std::shared_ptr<Picture> {
    return win32::GdiplusPicture::decode(bytes);
  };
  services.decodeSharedPicture = win32::GdiplusPicture::decodeWhenDrawn;
  // Elements measure text without knowing their window: measured as drawn at the desktop's
  // scale (every window's, unless one sits on a screen of another dpi), a caret or the end of a
  // line lands where the glyphs are drawn, not where their 96-dpi widths scaled would put it.
  services.measureText = [](std::u16string_view text, const FontSpec& font) {
    return win32::measureTextAt(text, font, win32::scaleForNewWindow(nullptr));
  };
  services.readClipboard = win32::readClipboardText;
  services.writeClipboard = win32::writeClipboardText;
  services.popUpMenu = [](UiMenu& menu, void* owner, std::optional<Point> at) {
    win32::popUpMenu(menu, static_cast<HWND>(owner), at);
  };
  services.popUpEditMenu = [](UiEdit& edit) {
    state().editTarget = &edit;
    state().editMenu.popUp();
    state().editTarget = nullptr;
  };
  services.activeBorderColour = 0xFF000000 | win32::bgrToRgb(GetSysColor(COLOR_ACTIVEBORDER));
  // Decoded when first drawn: some 5 ms each under Wine, and a start shows only the caption
  // buttons.
  services.pictureSources[static_cast<int>(ToolkitPicture::DeleteMark)] = DeleteMarkStrip;
  services.pictureSources[static_cast<int>(ToolkitPicture::MessageIcons)] = MessageIconStrip;
  services.pictureSources[static_cast<int>(ToolkitPicture::CaptionButtons)] = CaptionButtonStrip;
}

}  // namespace

bool initialiseToolkit() {
  ToolkitState& toolkit = state();
  if (toolkit.initialised) return true;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&toolkit.gdiplusToken, &input, nullptr) != Gdiplus::Ok) return false;
  toolkit.majorVersion = readMajorVersion();
  win32::fontCache().initialise();
  if (!registerWindowClass()) return false;
  installServices();
  buildEditMenu(toolkit.editMenu);
  toolkit.initialised = true;
  return true;
}

bool toolkitInitialised() { return state().initialised; }

int systemMajorVersion() { return state().majorVersion; }

RECT workAreaAt(POINT point) {
  MONITORINFO info{sizeof info};
  if (GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

HWND createDialogWindow(const DialogWindowOptions& options) {
  const DisplayScale scale = win32::scaleForNewWindow(options.owner);
  const Size size = scale.toDevice(Size{options.width, options.height});
  RECT work = workAreaAt({0, 0});
  int x = options.x ? scale.toDevice(*options.x) : work.left + (work.right - work.left - size.width) / 2;
  int y = options.y ? scale.toDevice(*options.y) : work.top + (work.bottom - work.top - size.height) / 2;
  std::wstring title = win32::gbToWide(options.title);
  HWND window = CreateWindowExW(options.extendedStyle, options.windowClass.c_str(), title.c_str(),
                                options.style, x, y, size.width, size.height, options.owner,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  win32::setProgramIcons(window);
  if (options.showNow) ShowWindow(window, SW_SHOW);
  return window;
}

void runModalLoop(HWND window) { runModalLoop(window, [](const MSG&) { return false; }); }

void runModalLoop(HWND window, const std::function<bool(const MSG&)>& drop) {
  MSG message;
  while (IsWindow(window)) {
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) return;
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (drop(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool waitDispatching(int milliseconds) {
  ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds > 0 ? milliseconds : 0);
  MSG message;
  for (;;) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    ULONGLONG now = GetTickCount64();
    if (now >= deadline) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
  }
}

}  // namespace tavo
