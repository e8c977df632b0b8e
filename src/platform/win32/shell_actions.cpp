#include "platform/win32/shell_actions.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/ole_on_demand.h"
#include "platform/win32/wide_text.h"

namespace tavo {

namespace {

// ShellExecuteW answers with a value above 32 when it started something. The shell may hand
// the file to an extension of its own, which it reaches through COM.
bool execute(const wchar_t* verb, std::string_view path) {
  needOle();
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, verb, toWide(path).c_str(), nullptr, L"", SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace

// The shell shows its own message when it cannot open something; the launcher adds none.
bool Win32Shell::open(std::string_view path) { return execute(L"open", path); }

bool Win32Shell::openAsAdministrator(std::string_view path) { return execute(L"runas", path); }

void Win32Shell::openFolder(std::string_view folder) {
  needOle();
  ShellExecuteW(nullptr, nullptr, toWide(folder).c_str(), nullptr, L"", SW_SHOWNORMAL);
}

}  // namespace tavo
