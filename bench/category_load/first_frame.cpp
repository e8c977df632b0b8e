#include "first_frame.h"

#include <windows.h>

#include <optional>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/monotonic_clock.h"

namespace tavo {
namespace {

struct Search {
  DWORD process = 0;
  HWND found = nullptr;
};

BOOL CALLBACK visibleWindowOf(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

namespace {

struct Started {
  KernelHandle process;
  KernelHandle thread;
  DWORD id = 0;
};

std::optional<Started> start(const std::string& program, const std::string& folder) {
  const std::wstring path = toWide(program);
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      toWide(folder).c_str(), &startup, &process)) {
    return std::nullopt;
  }
  return Started{KernelHandle(process.hProcess), KernelHandle(process.hThread),
                 process.dwProcessId};
}

HWND visibleWindow(DWORD process) {
  Search search{process};
  EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Closes the window, and ends the process when it does not end within 3 s.
void close(Started& started, HWND window) {
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(started.process.get(), 3000) != WAIT_OBJECT_0) {
    TerminateProcess(started.process.get(), 1);
    WaitForSingleObject(started.process.get(), 3000);
  }
}

}  // namespace

double firstFrameMs(const std::string& program, const std::string& folder) {
  const double begun = win32::monotonicMs();
  std::optional<Started> started = start(program, folder);
  if (!started) return -1;
  HWND found = nullptr;
  double shown = -1;
  while (win32::monotonicMs() - begun < 30000) {
    if ((found = visibleWindow(started->id))) {
      shown = win32::monotonicMs() - begun;
      break;
    }
    if (WaitForSingleObject(started->process.get(), 1) == WAIT_OBJECT_0) break;
  }
  close(*started, found);
  return shown;
}

bool runUntilFilesExist(const std::string& program, const std::string& folder,
                        const std::vector<std::string>& files, int timeoutMs) {
  const double begun = win32::monotonicMs();
  std::optional<Started> started = start(program, folder);
  if (!started) return false;
  const auto allThere = [&files] {
    for (const std::string& file : files) {
      if (GetFileAttributesW(toWide(file).c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    }
    return true;
  };
  bool there = false;
  while (!(there = allThere()) && win32::monotonicMs() - begun < timeoutMs) {
    if (WaitForSingleObject(started->process.get(), 20) == WAIT_OBJECT_0) break;
  }
  // What the files' writers began is finished before the window closes.
  Sleep(500);
  close(*started, visibleWindow(started->id));
  return there;
}

}  // namespace tavo
