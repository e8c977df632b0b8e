#include "app/win32/start_with_windows.h"

namespace tavo {
namespace {

// A command line of the Run key is at most a few thousand characters; longer values are not
// this program's.
constexpr DWORD MaxValueBytes = 2 * 32768;

class OpenKey {
 public:
  OpenKey(HKEY root, const wchar_t* path, REGSAM access) {
    if (RegOpenKeyExW(root, path, 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  explicit OpenKey(HKEY created) : key_(created) {}
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool sameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::wstring runCommandFor(std::wstring_view program) {
  return L"\"" + std::wstring(program) + L"\"";
}

bool startsWithWindows(const RunKey& key, std::wstring_view program) {
  const OpenKey run(key.root, key.path, KEY_QUERY_VALUE);
  if (!run.get()) return false;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(run.get(), key.valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ || size > MaxValueBytes) {
    return false;
  }
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegQueryValueExW(run.get(), key.valueName, nullptr, &type,
                       reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  value.resize(size / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return sameIgnoringCase(value, runCommandFor(program));
}

bool setStartWithWindows(const RunKey& key, std::wstring_view program, bool on) {
  if (!on) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(key.root, key.path, 0, KEY_SET_VALUE, &opened);
    if (status == ERROR_FILE_NOT_FOUND) return true;  // no key, so no value starts anything
    if (status != ERROR_SUCCESS) return false;
    const OpenKey run(opened);
    const LSTATUS deleted = RegDeleteValueW(run.get(), key.valueName);
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
  }
  HKEY created = nullptr;
  if (RegCreateKeyExW(key.root, key.path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &created, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const OpenKey run(created);
  const std::wstring command = runCommandFor(program);
  return RegSetValueExW(run.get(), key.valueName, 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(command.c_str()),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace tavo
