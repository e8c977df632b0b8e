#include "load_window.h"

#include <string>

#include "generated/builtin_pictures.h"
#include "ui/win32/monotonic_clock.h"

namespace tavo {

void settle(UiHost& host) {
  const double start = win32::monotonicMs();
  MSG message;
  do {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (!host.tree().needsPaint()) break;
    MsgWaitForMultipleObjectsEx(0, nullptr, 2, QS_ALLINPUT, 0);
  } while (win32::monotonicMs() - start < 5000);
}

LoadWindow::LoadWindow(WNDPROC procedure) {
  static constexpr wchar_t WindowClass[] = L"TavoLoadBench";
  WNDCLASSEXW cls{sizeof cls};
  cls.lpfnWndProc = procedure;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = WindowClass;
  RegisterClassExW(&cls);
  window = CreateWindowExW(0, WindowClass, L"bench", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 50,
                           50, 900, 635, nullptr, nullptr, cls.hInstance, nullptr);
  HostOptions options;
  options.background = DefaultBackground;
  options.captionStyle = CaptionDerive | CaptionExtra32 | CaptionExtra64;
  options.opacity = 220;
  options.draggable = false;
  host.bind(window, options);
  for (int k = 1; k <= 4; ++k) {
    UiButton& button = buttons[k - 1];
    button.create(window, {30 + 141 * (k - 1), 50, 126, 32}, 0xD2000000, {}, true);
    button.setText("类别" + std::to_string(k));
    button.setStatePicture(ButtonState::Pointed, ButtonFace);
    button.setOpacity(200);
  }
  grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
  grid.setIconSize(40);
  grid.setHighlightColour(0xDC0088FF);
  host.show();
  settle(host);
}

}  // namespace tavo
