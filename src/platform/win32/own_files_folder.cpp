#include "platform/win32/own_files_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// Whether a new file can be made in the folder: a probe file that is gone again when closed.
// Asking the folder's security would miss read-only media, shares and virtualised folders.
bool canMakeFilesIn(const std::wstring& folder) {
  const std::wstring probe =
      folder + L".tavo-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  FileHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN,
                              nullptr));
  if (!file) return false;
  file.reset();
  DeleteFileW(probe.c_str());
  return true;
}

std::wstring localApplicationData() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path))) {
    folder = path;
  }
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string ownFilesFolder(std::string_view runDirectory) {
  const std::wstring beside = toWide(runDirectory) + L"\\";
  if (!runDirectory.empty() && canMakeFilesIn(beside)) return fromWide(beside);
  const std::wstring local = localApplicationData();
  if (local.empty()) return {};
  const std::wstring own = local + L"\\Tavo\\";
  CreateDirectoryW(own.c_str(), nullptr);  // an existing folder is as good
  return canMakeFilesIn(own) ? fromWide(own) : std::string();
}

std::string ownFilePath(std::string_view folder, std::string_view name) {
  return folder.empty() ? std::string() : std::string(folder) + std::string(name);
}

}  // namespace tavo
