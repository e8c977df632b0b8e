#pragma once
// Starting with Windows through the current user's Run key: the value "Tavo" under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run holds the full path of
// tavo.exe in double quotes. Only the user's own key is read and written, so nothing asks for
// elevation; the machine's Run key is never touched.
#include <windows.h>

#include <string>
#include <string_view>

namespace tavo {

struct RunKey {
  HKEY root = HKEY_CURRENT_USER;
  const wchar_t* path = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  const wchar_t* valueName = L"Tavo";
};

// The command the value holds for a program: its path in double quotes.
std::wstring runCommandFor(std::wstring_view program);

// Whether the registry starts this program now: the value holds exactly its quoted path
// (letter case aside). A value another tool wrote in another form, or one that names a copy in
// another folder, reads as off; turning it on writes this program's path over it.
bool startsWithWindows(const RunKey& key, std::wstring_view program);

// Writes the program's quoted path into the value (making the key when it is missing), or
// deletes the value (a value that is already gone is fine). False when the key cannot be
// written; nothing else is changed then.
bool setStartWithWindows(const RunKey& key, std::wstring_view program, bool on);

}  // namespace tavo
