#include "app/win32/program_dialog.h"

#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "ui/caption_buttons.h"
#include "ui/win32/toolkit.h"

namespace tavo {
namespace {

constexpr char DialogTitle[] = "添加程序：";
constexpr int FadeIn = 1;

HWND openDialogWindow(const Launcher& l) {
  HWND window = reinterpret_cast<HWND>(l.state.dialogWindows[0]);
  return window != nullptr && IsWindow(window) ? window : nullptr;
}

void bringToFront(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
}

HWND createProgramDialogWindow(const Launcher& l) {
  DialogWindowOptions options;
  options.owner = l.window;
  options.title = DialogTitle;
  options.x = 760;
  options.y = 450;
  options.width = 400;
  options.height = 160;
  return createDialogWindow(options);
}

// The main window's picture and colour behind a close button only; dragging on.
HostOptions dialogHostOptions(const Launcher& l) {
  HostOptions host;
  host.backgroundSource = l.window;
  host.captionStyle = CaptionClose;
  host.opacity = 220;
  host.blurBehind = true;
  host.resizable = false;
  host.draggable = true;
  return host;
}

void closeDialog(const Launcher& l) {
  PostMessageW(reinterpret_cast<HWND>(l.state.dialogWindows[0]), WM_CLOSE, 0, 0);
}

// Reads the boxes at the click; the model may look up an icon and so let other messages run.
void confirmDialog(Launcher& l, HWND dialog, const DialogOpening& opening) {
  const std::string name = l.edits[0].text();
  const std::string path = l.edits[1].text();
  const auto report = [dialog](std::string_view text) { showProgramMessage(dialog, text); };
  if (l.dialogModel->confirm(opening, name, path, report) == ConfirmResult::Close) {
    closeDialog(l);
  }
}

}  // namespace

void openProgramDialog(Launcher& l) {
  if (HWND open = openDialogWindow(l)) {
    bringToFront(open);
    return;
  }
  const DialogOpening opening = l.dialogModel->open();
  HWND dialog = createProgramDialogWindow(l);
  if (dialog == nullptr) return;
  l.state.dialogWindows[0] = reinterpret_cast<std::uintptr_t>(dialog);
  l.dialogMode = opening.mode;  // the opening effect below already lets a drop in

  UiHost host;
  host.bind(dialog, dialogHostOptions(l));
  host.show(FadeIn);
  l.labels[2].create(dialog, {20, 40, 60, 24}, "程序名称:");
  l.labels[3].create(dialog, {20, 80, 60, 24}, "运行路径:");
  l.edits[0].create(dialog, {84, 40, 288, 24}, opening.name);
  l.edits[1].create(dialog, {84, 80, 288, 24}, opening.path);
  UiButton ok, cancel;
  ok.create(dialog, {83, 120, 100, 28});
  ok.setText("确定");
  ok.bindClick([&l, dialog, &opening] { confirmDialog(l, dialog, opening); });
  cancel.create(dialog, {273, 120, 100, 28});
  cancel.setText("取消");
  cancel.bindClick([dialog] { PostMessageW(dialog, WM_CLOSE, 0, 0); });

  runModalLoop(dialog);
  if (l.state.dialogWindows[0] == reinterpret_cast<std::uintptr_t>(dialog)) {
    l.state.dialogWindows[0] = 0;
    l.dialogMode.reset();
  }
}

}  // namespace tavo
