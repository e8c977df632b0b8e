#include "platform/win32/profile_files.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// An INI value longer than this many characters reads cut.
constexpr DWORD kMaxValueChars = 32 * 1024;

}  // namespace

std::string Win32ProfileFiles::value(std::string_view path, std::string_view section,
                                     std::string_view key) {
  const std::wstring file = toWide(path);
  const std::wstring sectionName = toWide(section);
  const std::wstring keyName = toWide(key);
  // An empty section or key name would list names instead of reading a value.
  if (file.empty() || sectionName.empty() || keyName.empty()) return {};
  std::wstring buffer(256, L'\0');
  for (;;) {
    DWORD got = GetPrivateProfileStringW(sectionName.c_str(), keyName.c_str(), L"", buffer.data(),
                                         static_cast<DWORD>(buffer.size()), file.c_str());
    // A value that fills the buffer up to its terminator may have been cut: read it again.
    if (got + 1 < buffer.size() || buffer.size() >= kMaxValueChars) {
      buffer.resize(got);
      return fromWide(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace tavo
