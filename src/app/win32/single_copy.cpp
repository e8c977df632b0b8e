#include "app/win32/single_copy.h"

#include <sddl.h>

#include <string>
#include <vector>

#include "app/win32/main_window.h"

namespace tavo {
namespace {

// A copy that is starting holds the mutex a moment before its window exists: a later start
// looks for the window this long, then ends all the same (the copy that is starting shows
// itself in front anyway). The whole hand-over stays within a second.
constexpr ULONGLONG WindowWaitMs = 800;
constexpr DWORD PollMs = 15;

// The TOKEN_USER of a process's token, as bytes; empty when it cannot be read.
std::vector<BYTE> tokenUser(HANDLE process) {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &raw)) return {};
  const KernelHandle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  if (size < sizeof(TOKEN_USER) || size > 4096) return {};
  std::vector<BYTE> bytes(size);
  if (!GetTokenInformation(token.get(), TokenUser, bytes.data(), size, &size)) return {};
  return bytes;
}

PSID sidOf(std::vector<BYTE>& user) {
  return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

std::wstring mutexName(std::vector<BYTE>& user) {
  std::wstring name = L"Local\\TavoLauncher";
  LPWSTR text = nullptr;
  if (!user.empty() && ConvertSidToStringSidW(sidOf(user), &text)) {
    name += L"-";
    name += text;
    LocalFree(text);
  }
  return name;
}

// Whether another process of this user owns the window.
bool ownedByUser(HWND window, std::vector<BYTE>& user) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  if (id == 0 || id == GetCurrentProcessId()) return false;
  if (user.empty()) return true;  // this process's user is unknown: any copy will do
  const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process) return false;
  std::vector<BYTE> theirs = tokenUser(process.get());
  return !theirs.empty() && EqualSid(sidOf(theirs), sidOf(user));
}

HWND runningCopysWindow(std::vector<BYTE>& user) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, MainWindowClass, nullptr)) != nullptr) {
    if (ownedByUser(window, user)) return window;
  }
  return nullptr;
}

// The running copy may take the foreground from this process, which the user just started.
bool askToShow(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  AllowSetForegroundWindow(id);
  return PostMessageW(window, showRequestMessage(), 0, 0) != FALSE;
}

}  // namespace

UINT showRequestMessage() {
  static const UINT message = RegisterWindowMessageW(L"TavoLauncher.Show");
  return message;
}

std::optional<KernelHandle> claimTheOnlyCopy() {
  std::vector<BYTE> user = tokenUser(GetCurrentProcess());
  KernelHandle mutex(CreateMutexW(nullptr, TRUE, mutexName(user).c_str()));
  const bool another = GetLastError() == ERROR_ALREADY_EXISTS;
  if (!mutex || !another) return mutex;
  const ULONGLONG deadline = GetTickCount64() + WindowWaitMs;
  for (;;) {
    if (HWND window = runningCopysWindow(user); window && askToShow(window)) return std::nullopt;
    // The running copy ended meanwhile (released or abandoned): this one takes its place.
    const DWORD waited = WaitForSingleObject(mutex.get(), PollMs);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return mutex;
    if (GetTickCount64() >= deadline) return std::nullopt;
  }
}

}  // namespace tavo
