#include "test_places.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo::test {
namespace {

HKEY noKey() { return nullptr; }
using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;
using KeyHandle = UniqueHandle<HKEY, RegCloseKey, noKey>;

void removeTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (search) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + L"\\" + name;
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search.get(), &found));
  }
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

void writeFileBytes(const std::string& path, ByteView bytes) {
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file)
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void writeFileText(const std::string& path, std::string_view bytes) {
  writeFileBytes(path, ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TestFolder::TestFolder(const std::string& name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  path_ = fromWide(temp) + name + "-" + std::to_string(GetCurrentProcessId());
  removeTree(toWide(path_));
  CreateDirectoryW(toWide(path_).c_str(), nullptr);
}

TestFolder::~TestFolder() { removeTree(toWide(path_)); }

void TestFolder::makeFolder(const std::string& name) const {
  CreateDirectoryW(toWide(*this / name).c_str(), nullptr);
}

TestClasses::~TestClasses() {
  for (const std::wstring& key : created_) RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
}

bool TestClasses::set(const std::string& keyPath, const std::string& value, DWORD type) {
  std::wstring path = toWide(keyPath);
  std::wstring top = path.substr(0, path.find(L'\\'));
  bool ours = false;
  for (const std::wstring& key : created_) ours = ours || key == top;
  if (!ours) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, top.c_str(), 0, KEY_READ, &opened) == ERROR_SUCCESS) {
      KeyHandle existing(opened);
      return false;
    }
    created_.push_back(top);
  }
  HKEY made = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &made,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  KeyHandle key(made);
  std::wstring data = toWide(value);
  return RegSetValueExW(key.get(), nullptr, 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                        static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace tavo::test
