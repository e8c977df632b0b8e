#include "bench_corpus.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "icons/file_reads.h"
#include "icons/icon_images.h"
#include "icons/pe_resource_reader.h"
#include "platform/win32/file_access.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;

const char* const kSources[][2] = {
    {"Z:\\usr\\lib\\x86_64-linux-gnu\\wine\\x86_64-windows", ""},
    {"Z:\\usr\\share\\nsis\\Stubs", "nsis-"},
    {"C:\\windows\\system32", "prefix-"},
};

std::vector<std::string> filesIn(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW(toWide(folder + "\\" + pattern).c_str(), &found));
  if (!search) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      names.push_back(fromWide(found.cFileName));
  } while (FindNextFileW(search.get(), &found));
  std::sort(names.begin(), names.end());
  return names;
}

bool hasIconGroup(const std::string& path) {
  Win32FileAccess files;
  PeResourceReader reader;
  if (!reader.load(files.readHead(path, kWholeFileBytes))) return false;
  std::vector<std::string> names;
  reader.listTypes(names);
  return firstTypeNamed(names, "图标组") != 0;
}

std::string extractableName(const std::string& name) {
  std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  return ending == ".exe" || ending == ".dll" ? name : name + ".exe";
}

}  // namespace

std::size_t prepareCorpus(const std::string& folder) {
  removeCorpus(folder);
  CreateDirectoryW(toWide(folder).c_str(), nullptr);
  std::size_t count = 0;
  for (const auto& [source, prefix] : kSources) {
    const std::string pattern = std::string(prefix) == "prefix-" ? "*.exe" : "*";
    for (const std::string& name : filesIn(source, pattern)) {
      const std::string from = std::string(source) + "\\" + name;
      if (!hasIconGroup(from)) continue;
      const std::string to = folder + "\\" + prefix + extractableName(name);
      if (CopyFileW(toWide(from).c_str(), toWide(to).c_str(), FALSE)) ++count;
    }
  }
  return count;
}

void removeCorpus(const std::string& folder) {
  for (const std::string& name : filesIn(folder, "*"))
    DeleteFileW(toWide(folder + "\\" + name).c_str());
  RemoveDirectoryW(toWide(folder).c_str());
}

std::vector<std::string> corpusFiles(const std::string& folder) {
  std::vector<std::string> paths;
  for (const std::string& name : filesIn(folder, "*")) paths.push_back(folder + "\\" + name);
  return paths;
}

std::size_t readHeadIntoBuffer(const std::string& path) {
  static std::unique_ptr<char[]> buffer(new char[kFileHeadBytes]);
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD got = 0;
  if (file) ReadFile(file.get(), buffer.get(), static_cast<DWORD>(kFileHeadBytes), &got, nullptr);
  return got;
}

}  // namespace tavo
