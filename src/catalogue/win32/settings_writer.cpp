#include "catalogue/win32/settings_writer.h"

#include <windows.h>

#include <optional>
#include <string>

#include "catalogue/settings_file.h"
#include "platform/win32/file_swap.h"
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

}  // namespace

bool writeIniValue(std::string_view iniPath, std::string_view section, std::string_view key,
                   std::string_view value) {
  const std::wstring path = toWide(iniPath);
  const std::optional<std::string> old = readExisting(path);
  if (!old) return false;
  return replaceWholeFile(iniPath, withIniValue(*old, section, key, value));
}

}  // namespace tavo
