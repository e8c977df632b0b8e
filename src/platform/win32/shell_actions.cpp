#include "platform/win32/shell_actions.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace tavo {

// The shell shows its own message when it cannot open something; the launcher adds none.
void Win32Shell::open(std::string_view path) {
  ShellExecuteW(nullptr, L"open", toWide(path).c_str(), nullptr, L"", SW_SHOWNORMAL);
}

void Win32Shell::openAsAdministrator(std::string_view path) {
  ShellExecuteW(nullptr, L"runas", toWide(path).c_str(), nullptr, L"", SW_SHOWNORMAL);
}

void Win32Shell::openFolder(std::string_view folder) {
  ShellExecuteW(nullptr, nullptr, toWide(folder).c_str(), nullptr, L"", SW_SHOWNORMAL);
}

}  // namespace tavo
