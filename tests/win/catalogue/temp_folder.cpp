#include "temp_folder.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/wide_text.h"
#include "platform/win32/whole_file.h"

namespace tavo::test {

TempFolder::TempFolder(std::string_view name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  path_ = fromWide(temp) + "tavo-" + std::string(name) + "-" +
          std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryW(toWide(path_).c_str(), nullptr);
}

TempFolder::~TempFolder() {
  std::wstring from = toWide(path_.substr(0, path_.size() - 1));
  from.push_back(L'\0');  // the list ends with two zero units
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_NO_UI;
  SHFileOperationW(&operation);
}

std::string TempFolder::folder(std::string_view relative) {
  std::string full = path_;
  for (std::size_t start = 0; start < relative.size();) {
    std::size_t end = relative.find('\\', start);
    if (end == std::string_view::npos) end = relative.size();
    full += std::string(relative.substr(start, end - start)) + "\\";
    CreateDirectoryW(toWide(full).c_str(), nullptr);
    start = end + 1;
  }
  return full;
}

std::string TempFolder::file(std::string_view relative, std::string_view bytes) {
  const std::size_t slash = relative.rfind('\\');
  if (slash != std::string_view::npos) folder(relative.substr(0, slash));
  const std::string full = path_ + std::string(relative);
  HANDLE h = CreateFileW(toWide(full).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
  }
  return full;
}

std::string fileBytes(const std::string& path) { return readWholeFile(path); }

}  // namespace tavo::test
