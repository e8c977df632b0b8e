#include "catalogue/win32/program_scan_job.h"

#include <shlobj.h>

#include "catalogue/win32/string_resources.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/handles.h"
#include "platform/win32/profile_files.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

std::string knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path != nullptr) {
    folder = fromWide(path);
  }
  CoTaskMemFree(path);
  return folder;
}

using FindHandle = UniqueHandle<HANDLE, FindClose, invalidFileHandle>;

// Folders that are links elsewhere are not entered: they could lead back up the tree.
std::vector<FolderEntry> listFolder(std::string_view folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found;
  FindHandle search(FindFirstFileExW(toWide(std::string(folder) + "*").c_str(), FindExInfoBasic,
                                     &found, FindExSearchNameMatch, nullptr, 0));
  if (search.get() == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD a = found.dwFileAttributes;
    entries.push_back({fromWide(name),
                       (a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT)});
  } while (FindNextFileW(search.get(), &found));
  return entries;
}

bool isFile(std::string_view path) {
  const DWORD a = GetFileAttributesW(toWide(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::vector<ScanRoot> programScanRoots() {
  const std::pair<const KNOWNFOLDERID*, int> places[] = {{&FOLDERID_Programs, ScanDepth},
                                                         {&FOLDERID_CommonPrograms, ScanDepth},
                                                         {&FOLDERID_Desktop, 0},
                                                         {&FOLDERID_PublicDesktop, 0}};
  std::vector<ScanRoot> roots;
  for (const auto& [id, depth] : places) {
    std::string folder = knownFolder(*id);
    if (!folder.empty()) roots.push_back({std::move(folder), depth});
  }
  return roots;
}

ScanSources systemScanSources() {
  auto links = std::make_shared<Win32ShortcutFiles>();
  auto profiles = std::make_shared<Win32ProfileFiles>();
  ScanSources sources;
  sources.listFolder = listFolder;
  sources.readTarget = [links](std::string_view shortcut) { return links->readTarget(shortcut); };
  sources.isFile = isFile;
  // Read through the private-profile functions, as the shell reads it: the file is often
  // UTF-16, and its keys match without letter case.
  sources.localizedValue = [profiles](std::string_view folder, std::string_view file) {
    return profiles->value(std::string(folder) + "desktop.ini", LocalizedNamesSection, file);
  };
  sources.loadString = loadStringResource;
  return sources;
}

ProgramScanJob::ProgramScanJob(std::vector<ScanRoot> roots,
                               std::vector<std::string> categoryFolders, HWND window,
                               UINT doneMessage)
    : shared_(std::make_shared<Shared>()) {
  thread_ = std::thread([shared = shared_, roots = std::move(roots),
                         folders = std::move(categoryFolders), window, doneMessage] {
    ComApartment com;
    ScanSources sources = systemScanSources();
    sources.stopped = [&shared] { return shared->stop.load(); };
    sources.progress = [&shared](std::size_t looked) { shared->looked = looked; };
    std::vector<ScanCandidate> found = scanPrograms(roots, folders, sources);
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      shared->result = std::move(found);
    }
    if (!shared->stop) PostMessageW(window, doneMessage, 0, 0);
  });
}

ProgramScanJob::~ProgramScanJob() {
  stop();
  if (thread_.joinable()) thread_.join();
}

void ProgramScanJob::stop() { shared_->stop = true; }

std::optional<std::vector<ScanCandidate>> ProgramScanJob::takeResult() {
  std::lock_guard<std::mutex> hold(shared_->lock);
  return std::exchange(shared_->result, std::nullopt);
}

}  // namespace tavo
