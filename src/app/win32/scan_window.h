#pragma once
// "自动扫描": a window listing the programs of the Start Menu and the desktop that no category
// holds yet, under the names Explorer shows for them; clicking one adds it to the current
// category. The scan runs on a thread of its own while the window says "正在扫描…" and how many
// shortcuts it has looked at; the icons are then filled in a few at a time from a
// timer, so a Start Menu of thousands of shortcuts never stops the user-interface thread for
// long.
#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/program_scan.h"
#include "catalogue/win32/program_scan_job.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_label.h"
#include "ui/win32/ui_host.h"

namespace tavo {

struct Launcher;

inline constexpr char ScanWindowTitle[] = "扫描文件";
inline constexpr char ScanningText[] = "正在扫描…";
inline constexpr char NothingToAddText[] = "没有找到可以添加的程序";

// Kept alive by whoever works on it: an icon lookup lets other messages run, and the launcher
// may open a new scan window meanwhile.
class ScanWindow : public std::enable_shared_from_this<ScanWindow> {
 public:
  explicit ScanWindow(Launcher& l) : l_(l) {}
  ~ScanWindow();
  ScanWindow(const ScanWindow&) = delete;
  ScanWindow& operator=(const ScanWindow&) = delete;

  // Creates and shows the window and starts the scan; false when no window could be made.
  bool open();
  HWND window() const { return window_; }
  // What the list offers, in its order.
  std::vector<ScanCandidate> offered() const;

 private:
  struct Offer {
    ScanCandidate program;
    bool iconShown = false;
  };

  static LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void showList();
  void showSomeIcons();
  void add(int index);
  void withdraw(std::string_view target);
  void windowGone();

  Launcher& l_;
  HWND window_ = nullptr;
  UiHost host_;  // before its elements, which leave it when they go
  UiLabel status_;
  UiIconList list_;
  std::vector<Offer> offers_;
  bool showingIcons_ = false;
  std::unique_ptr<ProgramScanJob> job_;
};

// Opens the scan window, or brings the open one to the front.
void openScanWindow(Launcher& l);

}  // namespace tavo
