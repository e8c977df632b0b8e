#include "app/win32/scan_window.h"

#include <algorithm>
#include <string>

#include "app/win32/background_picture.h"
#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "platform/win32/window_subclass.h"
#include "ui/caption_buttons.h"
#include "ui/win32/toolkit.h"

namespace tavo {
namespace {

constexpr UINT ScanDoneMessage = WM_APP + 0x5C;
constexpr UINT_PTR SubclassId = 0x5CA1;
constexpr UINT_PTR IconTimer = 0x5C1;
constexpr UINT_PTR ProgressTimer = 0x5C2;
constexpr UINT ProgressTimerMs = 150;
constexpr UINT IconTimerMs = 15;
// How long one timer tick may spend on icons before it lets the queue run again.
constexpr ULONGLONG IconSliceMs = 40;
constexpr int FadeIn = 1;

IconListLook scanListLook() {
  IconListLook look;
  look.cell = {80, 72};
  look.layout = IconLayout::IconAboveCaption;
  look.iconGap = 4;
  look.frameStyle = 0;
  return look;
}

void bringToFront(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
}

// "正在扫描… 已查看 N 个快捷方式" once the scan has read a shortcut.
std::string scanningText(std::size_t looked) {
  if (looked == 0) return ScanningText;
  return std::string(ScanningText) + " 已查看 " + std::to_string(looked) + " 个快捷方式";
}

std::vector<std::string> categoryFolders(const Launcher& l) {
  std::vector<std::string> folders;
  for (int k = 1; k <= CategoryCount; ++k) folders.push_back(l.store->folderOf(k));
  return folders;
}

}  // namespace

ScanWindow::~ScanWindow() {
  if (window_ != nullptr) DestroyWindow(window_);  // its last message forgets it
}

bool ScanWindow::open() {
  DialogWindowOptions options;
  options.owner = l_.window;
  options.title = ScanWindowTitle;
  window_ = createDialogWindow(options);
  if (window_ == nullptr) return false;
  l_.state.dialogWindows[1] = reinterpret_cast<std::uintptr_t>(window_);

  HostOptions host;
  host.backgroundSource = l_.window;
  host.captionStyle = CaptionIcon | CaptionTitle | CaptionClose;
  host.opacity = 220;
  host.resizable = false;
  host_.bind(window_, host);
  // Installed after the host's, so this procedure sees the window's messages first.
  win32::addWindowProcedure(window_, subclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));

  status_.create(window_, {20, 110, 340, 24}, ScanningText, 0xD2000000, {}, TextAlign::Centre);
  list_.create(window_, {10, 40, 360, 200}, scanListLook());
  list_.setIconSize(32);
  list_.setVisible(false);
  list_.bindEvents({.itemClicked = [this](UiIconList&, int index) { add(index); }});
  job_ = std::make_unique<ProgramScanJob>(programScanRoots(), categoryFolders(l_), window_,
                                          ScanDoneMessage);
  SetTimer(window_, ProgressTimer, ProgressTimerMs, nullptr);
  host_.show(FadeIn);
  return true;
}

std::vector<ScanCandidate> ScanWindow::offered() const {
  std::vector<ScanCandidate> programs;
  for (const Offer& offer : offers_) programs.push_back(offer.program);
  return programs;
}

LRESULT CALLBACK ScanWindow::subclassProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<ScanWindow*>(data);
  switch (message) {
    case ScanDoneMessage:
      self->showList();
      return 0;
    case WM_TIMER:
      if (wParam == ProgressTimer) {
        if (self->job_) self->status_.setText(scanningText(self->job_->looked()));
        return 0;
      }
      if (wParam != IconTimer) break;
      self->showSomeIcons();
      return 0;
    case WM_NCDESTROY:
      self->windowGone();
      break;
  }
  return win32::callNextWindowProcedure(window, message, wParam, lParam);
}

void ScanWindow::showList() {
  std::optional<std::vector<ScanCandidate>> found = job_ ? job_->takeResult() : std::nullopt;
  if (!found || window_ == nullptr) return;
  KillTimer(window_, ProgressTimer);
  for (ScanCandidate& program : *found) offers_.push_back({std::move(program)});
  if (offers_.empty()) {
    status_.setText(NothingToAddText);
    return;
  }
  status_.setVisible(false);
  for (const Offer& offer : offers_) list_.appendItem(offer.program.name, PictureBytes{});
  list_.setVisible(true);
  SetTimer(window_, IconTimer, IconTimerMs, nullptr);
}

// The icon lookup lets other messages run: a click may add and withdraw an offer meanwhile,
// so each icon finds its item again by the target it was looked up for.
void ScanWindow::showSomeIcons() {
  if (showingIcons_) return;
  const std::shared_ptr<ScanWindow> keep = shared_from_this();
  showingIcons_ = true;
  const ULONGLONG until = GetTickCount64() + IconSliceMs;
  while (window_ != nullptr && GetTickCount64() < until) {
    auto next = std::find_if(offers_.begin(), offers_.end(),
                             [](const Offer& o) { return !o.iconShown; });
    if (next == offers_.end()) {
      KillTimer(window_, IconTimer);
      break;
    }
    next->iconShown = true;
    const ScanCandidate program = next->program;
    const IconImage icon = l_.store->iconOf(program.target);
    auto at = std::find_if(offers_.begin(), offers_.end(),
                           [&](const Offer& o) { return o.program.target == program.target; });
    if (window_ != nullptr && at != offers_.end()) {
      list_.changeItem(static_cast<int>(at - offers_.begin()) + 1, std::nullopt,
                       pictureBytesOf(icon));
    }
  }
  showingIcons_ = false;
}

void ScanWindow::add(int index) {
  if (index < 1 || index > static_cast<int>(offers_.size())) return;
  const std::shared_ptr<ScanWindow> keep = shared_from_this();
  const ScanCandidate program = offers_[index - 1].program;
  HWND owner = window_;
  const auto report = [owner](std::string_view text) { showProgramMessage(owner, text); };
  if (l_.intake->addProgram(program.name, program.target, report)) withdraw(program.target);
}

void ScanWindow::withdraw(std::string_view target) {
  auto at = std::find_if(offers_.begin(), offers_.end(),
                         [&](const Offer& o) { return o.program.target == target; });
  if (at == offers_.end()) return;
  const int index = static_cast<int>(at - offers_.begin()) + 1;
  offers_.erase(at);
  if (window_ == nullptr) return;
  list_.deleteItem(index);
  if (offers_.empty()) {
    list_.setVisible(false);
    status_.setText(NothingToAddText);
    status_.setVisible(true);
  }
}

void ScanWindow::windowGone() {
  if (job_) job_->stop();
  KillTimer(window_, IconTimer);
  KillTimer(window_, ProgressTimer);
  win32::removeWindowProcedure(window_, subclassProc, SubclassId);
  if (l_.state.dialogWindows[1] == reinterpret_cast<std::uintptr_t>(window_)) {
    l_.state.dialogWindows[1] = 0;
  }
  window_ = nullptr;
}

void openScanWindow(Launcher& l) {
  HWND open = reinterpret_cast<HWND>(l.state.dialogWindows[1]);
  if (open != nullptr && IsWindow(open)) {
    bringToFront(open);
    return;
  }
  auto scan = std::make_shared<ScanWindow>(l);
  if (scan->open()) l.scan = std::move(scan);
}

}  // namespace tavo
