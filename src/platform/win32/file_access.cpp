#include "platform/win32/file_access.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>

#include "icons/file_reads.h"
#include "platform/win32/handles.h"
#include "platform/win32/mapped_file.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;

bool fileSearchFinds(const std::wstring& path) {
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW(path.c_str(), &found));
  return static_cast<bool>(search);
}

// Whether the file search's answer for the path is simply whether the entry exists: no
// wildcard (the search also takes < > and " as ones), no stream or drive-relative form, no
// trailing separator.
bool namesOneEntry(std::wstring_view path) {
  if (path.find_first_of(L"*?<>\"") != std::wstring_view::npos) return false;
  if (path.find(L':', 2) != std::wstring_view::npos) return false;
  if (path.size() == 2 && path[1] == L':') return false;
  return path.back() != L'\\' && path.back() != L'/';
}

}  // namespace

bool Win32FileAccess::isDirectory(std::string_view path) {
  return !path.empty() && PathIsDirectoryW(toWide(path).c_str());
}

bool Win32FileAccess::exists(std::string_view path) {
  if (path.empty()) return false;
  const std::wstring wide = toWide(path);
  // For a path that names one entry the attributes answer as the search does, several times
  // faster under Wine, where a search of a missing name in a large folder costs a millisecond.
  if (namesOneEntry(wide)) return GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
  return fileSearchFinds(wide);
}

SharedBytes Win32FileAccess::readHead(std::string_view path, std::size_t maxBytes) {
  if (path.empty() || maxBytes == 0) return {};
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0) return {};
  const std::size_t length = std::min<unsigned long long>(size.QuadPart, maxBytes);
  if (length <= kFileHeadBytes) {
    if (std::optional<SharedBytes> head = buffers_.read(file.get(), length)) return *head;
  }
  return mapOpenFile(file.get(), length);
}

bool Win32FileAccess::writeFile(std::string_view path, ByteView bytes) {
  if (path.empty()) return false;
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data() + done, want, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace tavo
