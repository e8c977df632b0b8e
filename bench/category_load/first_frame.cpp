#include "first_frame.h"

#include <windows.h>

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

double firstFrameMs(const std::string& program, const std::string& folder) {
  const std::wstring path = toWide(program);
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  const double start = win32::monotonicMs();
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      toWide(folder).c_str(), &startup, &process)) {
    return -1;
  }
  KernelHandle processHandle(process.hProcess);
  KernelHandle threadHandle(process.hThread);
  Search search{process.dwProcessId};
  double shown = -1;
  while (win32::monotonicMs() - start < 30000) {
    EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      shown = win32::monotonicMs() - start;
      break;
    }
    if (WaitForSingleObject(processHandle.get(), 1) == WAIT_OBJECT_0) break;
  }
  if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(processHandle.get(), 3000) != WAIT_OBJECT_0) {
    TerminateProcess(processHandle.get(), 1);
    WaitForSingleObject(processHandle.get(), 3000);
  }
  return shown;
}

}  // namespace tavo
