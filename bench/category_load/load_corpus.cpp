#include "load_corpus.h"

#include <windows.h>

#include "catalogue/category.h"
#include "platform/win32/handles.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;

const char* const kPrograms[] = {
    "C:\\windows\\notepad.exe",          "C:\\windows\\regedit.exe",
    "C:\\windows\\explorer.exe",         "C:\\windows\\hh.exe",
    "C:\\windows\\winhlp32.exe",         "C:\\windows\\system32\\winemine.exe",
    "C:\\windows\\system32\\cmd.exe",    "C:\\windows\\system32\\control.exe",
    "C:\\windows\\system32\\taskmgr.exe", "C:\\windows\\system32\\winecfg.exe",
    "C:\\windows\\system32\\msiexec.exe", "C:\\windows\\system32\\wordpad.exe",
    "C:\\windows\\system32\\clock.exe",  "C:\\windows\\system32\\uninstaller.exe",
};
constexpr std::size_t kMaxPrograms = 12;

bool exists(const std::string& path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void removeFolder(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW(toWide(folder + "*").c_str(), &found));
  if (search) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        DeleteFileW(toWide(folder + fromWide(found.cFileName)).c_str());
    } while (FindNextFileW(search.get(), &found));
  }
  RemoveDirectoryW(toWide(folder).c_str());
}

}  // namespace

std::vector<std::string> prefixPrograms() {
  std::vector<std::string> programs;
  for (const char* program : kPrograms) {
    if (programs.size() < kMaxPrograms && exists(program)) programs.push_back(program);
  }
  return programs;
}

// One shortcut per program is written through the shell-link service; the rest are copies, so
// that a 5,000-entry folder is made in seconds.
bool prepareRunDirectory(const std::string& runDirectory, const CategorySizes& sizes) {
  removeRunDirectory(runDirectory);
  const std::vector<std::string> programs = prefixPrograms();
  if (programs.empty() || !CreateDirectoryW(toWide(runDirectory).c_str(), nullptr)) return false;
  Win32ShortcutFiles files;
  std::vector<std::string> templates;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    templates.push_back(runDirectory + "\\template" + std::to_string(p) + ".lnk");
    if (!files.writeShortcut(templates.back(), programs[p])) return false;
  }
  for (int k = 1; k <= CategoryCount; ++k) {
    const std::string folder = categoryFolder(runDirectory, k);
    CreateDirectoryW(toWide(folder).c_str(), nullptr);
    for (int i = 0; i < sizes[k - 1]; ++i) {
      const std::string name = folder + "程序" + std::to_string(i + 1) + ".lnk";
      if (!CopyFileW(toWide(templates[i % templates.size()]).c_str(), toWide(name).c_str(),
                     FALSE)) {
        return false;
      }
    }
  }
  for (const std::string& t : templates) DeleteFileW(toWide(t).c_str());
  return true;
}

void removeRunDirectory(const std::string& runDirectory) {
  for (int k = 1; k <= CategoryCount; ++k) removeFolder(categoryFolder(runDirectory, k));
  removeFolder(runDirectory + "\\");
}

}  // namespace tavo
