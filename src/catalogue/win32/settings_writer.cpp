#include "catalogue/win32/settings_writer.h"

#include <windows.h>

#include <optional>
#include <string>

#include "catalogue/settings_file.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// A settings file is small; anything larger is not ours to rewrite.
constexpr LONGLONG MaxSettingsBytes = 1 << 20;

// The file's bytes; empty for a missing file; nothing when it exists but cannot be read whole.
std::optional<std::string> readExisting(const std::wstring& path) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > MaxSettingsBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  if (!bytes.empty() &&
      (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
       got != bytes.size())) {
    return std::nullopt;
  }
  return bytes;
}

bool writeWhole(const std::wstring& path, const std::string& bytes) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) &&
         written == bytes.size() && FlushFileBuffers(file.get());
}

}  // namespace

bool writeIniValue(std::string_view iniPath, std::string_view section, std::string_view key,
                   std::string_view value) {
  const std::wstring path = toWide(iniPath);
  const std::optional<std::string> old = readExisting(path);
  if (!old) return false;
  const std::wstring fresh = path + L".new";
  if (!writeWhole(fresh, withIniValue(*old, section, key, value))) {
    DeleteFileW(fresh.c_str());
    return false;
  }
  if (MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileW(fresh.c_str());
  return false;
}

}  // namespace tavo
