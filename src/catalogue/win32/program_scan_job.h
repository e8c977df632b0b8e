#pragma once
// "自动扫描" off the user-interface thread: a thread of its own walks the Start Menu and desktop
// folders, reads every shortcut, and tells a window by a posted message when its list is ready.
// Stopping is asked between two files; the thread is joined, never killed.
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/program_scan.h"

namespace tavo {

// The user's and the common Start Menu "Programs" folders with their program groups, the
// user's and the public desktop without their folders; a folder the system does not name is
// left out.
std::vector<ScanRoot> programScanRoots();

// The folders, shortcuts and files of this machine, for a scan on the calling thread (which
// must have COM initialised).
ScanSources systemScanSources();

class ProgramScanJob {
 public:
  // Starts at once; posts doneMessage to window when the list is ready (or the scan stopped).
  ProgramScanJob(std::vector<ScanRoot> roots, std::vector<std::string> categoryFolders,
                 HWND window, UINT doneMessage);
  ~ProgramScanJob();  // stops the scan and waits for its thread
  ProgramScanJob(const ProgramScanJob&) = delete;
  ProgramScanJob& operator=(const ProgramScanJob&) = delete;

  void stop();
  // How many shortcuts the scan has read so far.
  std::size_t looked() const { return shared_->looked.load(); }
  // The list once ready, handed out once.
  std::optional<std::vector<ScanCandidate>> takeResult();

 private:
  struct Shared {
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> looked{0};
    std::mutex lock;
    std::optional<std::vector<ScanCandidate>> result;
  };
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace tavo
