#include "ui/win32/menu_popup.h"

#include <memory>
#include <vector>

#include "ui/ui_menu.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"
#include "ui/win32/window_dpi.h"

namespace tavo::win32 {

namespace {

bool isButtonDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

// The open menu: its window, host and entries, and the keyboard's place among the entries.
class OpenMenu {
 public:
  OpenMenu(UiMenu& menu, HWND owner, Point at) {
    MenuLayout layout = menu.layout();
    // Placed in the screen's pixels; the entries stay in layout pixels inside it.
    const Size size = scaleForNewWindow(owner).toDevice(layout.size);
    RECT work = workAreaAt({at.x, at.y});
    Point place = placeMenu(at, size, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, UiWindowClass, L"",
                              WS_POPUP, place.x, place.y, size.width, size.height,
                              owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
    HostOptions options;
    options.backgroundColour = 0xFFFAFAFA;
    options.captionStyle = 0;
    options.opacity = 240;
    options.cornerRadius = 4;
    options.draggable = false;
    options.blurBehind = false;
    options.resizable = false;
    host_.bind(window_, options);
    for (std::size_t i = 0; i < menu.items().size(); ++i) {
      int index = static_cast<int>(i) + 1;
      auto entry = std::make_unique<MenuEntry>(menu.items()[i], [this, index] { finish(index); });
      entry->setRect(layout.items[i]);
      host_.tree().add(*entry);
      entries_.push_back(std::move(entry));
    }
    host_.paintAll();
    host_.surface().present(window_);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    SetCapture(window_);
  }

  ~OpenMenu() {
    if (GetCapture() == window_) ReleaseCapture();
    host_.unbind();
    if (window_) DestroyWindow(window_);
  }

  int run() {
    MSG message;
    while (window_ && !done_ && IsWindow(window_)) {
      BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == -1) break;
      if (got == 0) {
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      if (filter(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
      keepCapture();
    }
    return chosen_;
  }

 private:
  void finish(int index) {
    chosen_ = index;
    done_ = true;
  }

  // Messages the menu takes for itself: clicks outside it and the keyboard.
  bool filter(const MSG& message) {
    if (isButtonDown(message.message)) {
      POINT p = message.pt;
      RECT r;
      GetWindowRect(window_, &r);
      if (!PtInRect(&r, p)) {
        done_ = true;
        return true;
      }
      return false;
    }
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
      switch (message.wParam) {
        case VK_ESCAPE: case VK_MENU: done_ = true; break;
        case VK_UP: moveHot(-1); break;
        case VK_DOWN: moveHot(1); break;
        case VK_RETURN:
          for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->hot()) finish(static_cast<int>(i) + 1);
          }
          break;
        default: break;
      }
      return true;
    }
    return message.message == WM_CHAR || message.message == WM_KEYUP;
  }

  void moveHot(int step) {
    int count = static_cast<int>(entries_.size());
    if (count == 0) return;
    int current = -1;
    for (int i = 0; i < count; ++i) if (entries_[i]->hot()) current = i;
    for (int tries = 0; tries < count; ++tries) {
      current = (current + step + count) % count;
      if (entries_[current]->selectable()) break;
    }
    for (int i = 0; i < count; ++i) entries_[i]->setHot(i == current && entries_[i]->selectable());
  }

  // The menu holds the pointer while it is open; it is given back when the program still has
  // the foreground (a host released it after a click), and the menu closes when it has not.
  void keepCapture() {
    if (done_ || !IsWindow(window_) || GetCapture() == window_) return;
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    if (process == GetCurrentProcessId()) SetCapture(window_);
    else done_ = true;
  }

  HWND window_ = nullptr;
  UiHost host_;
  std::vector<std::unique_ptr<MenuEntry>> entries_;
  int chosen_ = 0;
  bool done_ = false;
};

}  // namespace

void popUpMenu(UiMenu& menu, HWND owner, std::optional<Point> at) {
  if (menu.count() == 0) return;
  Point where;
  if (at) {
    where = *at;
  } else {
    POINT cursor{};
    GetCursorPos(&cursor);
    where = {cursor.x, cursor.y};
  }
  int chosen = 0;
  {
    OpenMenu open(menu, owner, where);
    chosen = open.run();
  }
  menu.choose(chosen);
}

}  // namespace tavo::win32
