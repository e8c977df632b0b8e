#include "platform/win32/classes_registry.h"

#include <windows.h>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

inline HKEY nullKey() { return nullptr; }
using RegistryKey = UniqueHandle<HKEY, RegCloseKey, nullKey>;

// No association value is near this long; a longer one reads as missing.
constexpr DWORD kMaxValueBytes = 64 * 1024;

std::wstring expanded(const std::wstring& text) {
  DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (needed == 0) return text;
  std::wstring out(needed, L'\0');
  DWORD written = ExpandEnvironmentStringsW(text.c_str(), out.data(), needed);
  if (written == 0 || written > needed) return text;
  out.resize(written - 1);
  return out;
}

// The key's default value when it is a string (expandable or not); empty otherwise. One query
// into a buffer on the stack serves the usual value; a longer one is asked again at its size.
std::wstring defaultString(HKEY key) {
  DWORD type = 0;
  wchar_t shortValue[260];
  DWORD size = sizeof shortValue;
  LSTATUS status = RegQueryValueExW(key, nullptr, nullptr, &type,
                                    reinterpret_cast<BYTE*>(shortValue), &size);
  if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return {};
  if ((type != REG_SZ && type != REG_EXPAND_SZ) || size > kMaxValueBytes) return {};
  std::wstring value;
  if (status == ERROR_SUCCESS) {
    value.assign(shortValue, size / sizeof(wchar_t));
  } else {
    value.assign(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &got) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
      return {};
    }
    value.resize(got / sizeof(wchar_t));
  }
  // The stored string may or may not end with its terminator; cut at the first one.
  value.resize(std::wstring_view(value.c_str()).size());
  return type == REG_EXPAND_SZ ? expanded(value) : value;
}

}  // namespace

std::string Win32ClassesRegistry::defaultValue(std::string_view keyPath) {
  // A path that begins with "\" (the class of an extension nobody registered is empty) names
  // no key; asking would only cost a round trip to the registry.
  if (keyPath.empty() || keyPath.starts_with('\\')) return {};
  if (keyPath.ends_with('\\')) keyPath.remove_suffix(1);
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, toWide(keyPath).c_str(), 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return {};
  }
  RegistryKey key(opened);
  return fromWide(defaultString(key.get()));
}

}  // namespace tavo
