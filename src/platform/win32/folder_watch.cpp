#include "platform/win32/folder_watch.h"

#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

constexpr DWORD FolderChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

// A folder being removed while it is watched is still there for the file functions, but no
// longer a folder one can open: it counts as gone, and its handle is let go so the removal ends.
bool folderThere(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool FolderWatch::DirectoryChanges::open(const std::string& path, DWORD filter) {
  close();
  folder_.reset(CreateFileW(toWide(path).c_str(), FILE_LIST_DIRECTORY,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                            nullptr));
  if (!event_) event_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  filter_ = filter;
  if (folder_ && event_ && start()) return true;
  folder_.reset();
  return false;
}

bool FolderWatch::DirectoryChanges::start() {
  ResetEvent(event_.get());
  overlapped_ = {};
  overlapped_.hEvent = event_.get();
  return ReadDirectoryChangesW(folder_.get(), buffer_.data(),
                               static_cast<DWORD>(buffer_.size() * sizeof(DWORD)), FALSE, filter_,
                               nullptr, &overlapped_, nullptr) != FALSE;
}

// What changed does not matter, nor whether the buffer overflowed (no bytes, or the error
// ERROR_NOTIFY_ENUM_DIR): the reader looks at the whole folder either way, and the watch goes
// on. It ends when no further read can be started (the folder went).
bool FolderWatch::DirectoryChanges::again() {
  DWORD bytes = 0;
  GetOverlappedResult(folder_.get(), &overlapped_, &bytes, FALSE);
  if (start()) return true;
  close();
  return false;
}

void FolderWatch::DirectoryChanges::close() {
  if (!folder_) return;
  DWORD bytes = 0;
  if (CancelIoEx(folder_.get(), &overlapped_) || GetLastError() != ERROR_NOT_FOUND) {
    GetOverlappedResult(folder_.get(), &overlapped_, &bytes, TRUE);
  }
  folder_.reset();
}

FolderWatch::FolderWatch(std::string parent, std::vector<std::string> folders,
                         FolderNotice notice)
    : parentPath_(std::move(parent)),
      paths_(std::move(folders)),
      notice_(std::move(notice)),
      folders_(paths_.size()),
      pending_(paths_.size()),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  parent_.open(parentPath_, FILE_NOTIFY_CHANGE_DIR_NAME);
  for (int i = 0; i < static_cast<int>(paths_.size()); ++i) {
    if (folderThere(paths_[i])) watch(i);
  }
  if (stop_) thread_ = std::thread([this] { run(); });
}

FolderWatch::~FolderWatch() {
  if (thread_.joinable()) {
    SetEvent(stop_.get());
    thread_.join();
  }
}

void FolderWatch::noticed(int folder) {
  if (folder >= 0 && folder < static_cast<int>(pending_.size())) pending_[folder] = false;
}

void FolderWatch::tell(int folder, bool watched) {
  if (!watched) {
    notice_(folder, false);
    return;
  }
  if (pending_[folder].exchange(true)) return;
  if (!notice_(folder, true)) pending_[folder] = false;
}

void FolderWatch::watch(int folder) {
  if (!folders_[folder].open(paths_[folder], FolderChanges)) tell(folder, false);
}

void FolderWatch::run() {
  std::vector<HANDLE> waits;
  std::vector<int> owners;  // the folder of each handle waited on; -1 the stop, -2 the parent
  for (;;) {
    waits.assign({stop_.get()});
    owners.assign({-1});
    if (parent_.watching()) {
      waits.push_back(parent_.ended());
      owners.push_back(-2);
    }
    for (int i = 0; i < static_cast<int>(folders_.size()); ++i) {
      if (!folders_[i].watching()) continue;
      waits.push_back(folders_[i].ended());
      owners.push_back(i);
    }
    const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(),
                                               FALSE, INFINITE);
    const DWORD which = woken - WAIT_OBJECT_0;
    if (which >= waits.size() || owners[which] == -1) break;
    if (owners[which] == -2) {
      parentChanged();
    } else {
      folderChanged(owners[which]);
    }
  }
  // The reads are cancelled by the thread that waits on them, before their buffers go.
  parent_.close();
  for (DirectoryChanges& folder : folders_) folder.close();
}

// A folder was made, removed or renamed beside the watched ones: each folder that appeared is
// watched now (and its files shown), each that went is let go.
void FolderWatch::parentChanged() {
  parent_.again();
  for (int i = 0; i < static_cast<int>(paths_.size()); ++i) {
    const bool there = folderThere(paths_[i]);
    if (there == folders_[i].watching()) continue;
    if (there) {
      watch(i);
      if (!folders_[i].watching()) continue;
    } else {
      folders_[i].close();
    }
    tell(i, true);
  }
}

void FolderWatch::folderChanged(int folder) {
  if (!folderThere(paths_[folder]) || !folders_[folder].again()) folders_[folder].close();
  tell(folder, true);
}

}  // namespace tavo
