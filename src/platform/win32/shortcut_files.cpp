#include "platform/win32/shortcut_files.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "formats/shell_link_check.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/file_stamps.h"
#include "platform/win32/handles.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// Long enough for any path the file system holds.
constexpr int MaxPath = 32768;

ComPtr<IShellLinkW> newShellLink() {
  needOle();
  ComPtr<IShellLinkW> link;
  CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                   reinterpret_cast<void**>(link.put()));
  return link;
}

using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;

// The length of the folder part of the full path the service makes of a shortcut's path (with
// GetFullPathNameW, as the service does), its final backslash included; 0 when there is none.
std::size_t fullFolderChars(const std::wstring& path) {
  std::wstring full(MaxPath, L'\0');
  wchar_t* name = nullptr;
  const DWORD length = GetFullPathNameW(path.c_str(), MaxPath, full.data(), &name);
  if (length == 0 || length >= MaxPath || name == nullptr) return 0;
  return static_cast<std::size_t>(name - full.data());
}

// The item list holds the target's names in full UTF-16, while the link's path string may
// have been narrowed to the ANSI code page by whoever wrote it (Wine's shell does), so the
// target is read from the item list and from the path string only when there is none.
std::string targetThroughService(const std::wstring& shortcut) {
  ComPtr<IShellLinkW> link = newShellLink();
  if (!link) return {};
  ComPtr<IPersistFile> file = link.as<IPersistFile>();
  if (!file || FAILED(file->Load(shortcut.c_str(), STGM_READ))) return {};
  std::wstring target(MaxPath, L'\0');
  PIDLIST_ABSOLUTE items = nullptr;
  bool found = false;
  if (link->GetIDList(&items) == S_OK && items != nullptr) {
    found = SHGetPathFromIDListEx(items, target.data(), MaxPath, GPFIDL_DEFAULT);
    CoTaskMemFree(items);
  }
  if (!found) found = link->GetPath(target.data(), MaxPath, nullptr, 0) == S_OK;
  if (!found) return {};
  target.resize(wcsnlen(target.c_str(), target.size()));
  return fromWide(target);
}

}  // namespace

void Win32ShortcutFiles::createFolder(std::string_view folder) {
  CreateDirectoryW(toWide(folder).c_str(), nullptr);  // an existing folder is fine
}

std::vector<std::string> Win32ShortcutFiles::listShortcuts(std::string_view folder) {
  std::vector<std::string> names;
  for (ListedShortcut& file : listShortcutFiles(folder)) names.push_back(std::move(file.name));
  return names;
}

std::vector<ListedShortcut> Win32ShortcutFiles::listShortcutFiles(std::string_view folder) {
  std::vector<ListedShortcut> files;
  WIN32_FIND_DATAW found;
  const std::wstring pattern = toWide(std::string(folder) + "*.lnk");
  FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0));
  if (search.get() == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      files.push_back({fromWide(found.cFileName),
                       fileStamp(found.nFileSizeHigh, found.nFileSizeLow, found.ftLastWriteTime)});
    }
  } while (FindNextFileW(search.get(), &found));
  return files;
}

// The service trusts the sizes and offsets in the file (see shell_link_check.h), so the file
// is checked first, as the service will read it from its folder, and one that fails reads as
// having no target. The file stays open with writes refused until the service has read it, so
// the bytes it reads are the bytes checked (a file another program has open for writing reads
// as having no target until the next load). A C++ exception on the way (memory for a path) or
// a failing call reads the same. An access violation inside the service is not caught: the service may fault with
// its heap or a loader lock held, and a process that carried on would hang later instead;
// the check is what keeps such files away, and a test under Wine feeds the service every file
// of the check's fuzzing corpus and thousands of damaged shortcuts that it lets through.
std::string Win32ShortcutFiles::readTarget(std::string_view shortcutPath) {
  try {
    const std::wstring shortcut = toWide(shortcutPath);
    const FileHandle held(CreateFileW(shortcut.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!held) return {};
    const std::string bytes = readOpenFile(held.get(), MaxShortcutFileBytes);
    if (checkShellLink(bytes, fullFolderChars(shortcut)) != ShellLinkFault::None) return {};
    return targetThroughService(shortcut);
  } catch (...) {
    return {};
  }
}

bool Win32ShortcutFiles::writeShortcut(std::string_view shortcutPath, std::string_view target) {
  ComPtr<IShellLinkW> link = newShellLink();
  if (!link) return false;
  ComPtr<IPersistFile> file = link.as<IPersistFile>();
  return file && SUCCEEDED(link->SetPath(toWide(target).c_str())) &&
         SUCCEEDED(link->SetShowCmd(SW_SHOW)) &&
         SUCCEEDED(file->Save(toWide(shortcutPath).c_str(), TRUE));
}

bool Win32ShortcutFiles::deleteFile(std::string_view path) {
  if (DeleteFileW(toWide(path).c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// MoveFileExW without MOVEFILE_REPLACE_EXISTING refuses to go onto another file, while a
// change of letter case alone is allowed.
bool Win32ShortcutFiles::moveFile(std::string_view from, std::string_view to) {
  return MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), 0) != FALSE;
}

// A search rather than an attribute query, so a pattern with wild cards that matches something
// counts as existing.
bool Win32ShortcutFiles::exists(std::string_view path) {
  if (path.empty()) return false;
  WIN32_FIND_DATAW found;
  FindHandle search(FindFirstFileExW(toWide(path).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0));
  return search.get() != INVALID_HANDLE_VALUE;
}

}  // namespace tavo
