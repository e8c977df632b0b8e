#include "platform/win32/process_environment.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace tavo {

std::string Win32ProcessEnvironment::variable(std::string_view name) {
  const std::wstring wideName = toWide(name);
  std::wstring value(256, L'\0');
  // The variable may change between the calls: ask again while the buffer is too small.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD needed = GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                           static_cast<DWORD>(value.size()));
    if (needed == 0) return {};
    if (needed < value.size()) {
      value.resize(needed);
      return fromWide(value);
    }
    value.resize(needed);
  }
  return {};
}

}  // namespace tavo
