#pragma once
// Follows a few folders for changes of their files, by the system's change notifications, on a
// thread of its own that sleeps until the system wakes it: nothing runs while nothing changes.
//
// Each folder has one directory read of changes pending (ReadDirectoryChangesW, overlapped:
// file names, sizes and write times, not the subfolders), made again after each wake-up with
// the same filter. (The change-notification functions would be simpler, but under Wine their
// "next" call watches sizes alone, so deletions and renames after the first change went
// unseen.) The notices carry no file names: the reader lists the folder again, so a burst of
// changes, or a buffer that overflowed, is covered by one look at the folder. Their parent is
// watched for folders made, removed or renamed, so a folder that is removed is let go (its
// removal can finish) and one that appears is watched from then on.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/handles.h"

#include <windows.h>

namespace tavo {

// Folder i (0-based) changed or appeared or went. `watched` is false when the folder is there
// but the system cannot watch it (some network shares). Called on the watching thread (and on
// the caller's during the start); false when the notice could not be handed on.
using FolderNotice = std::function<bool(int folder, bool watched)>;

class FolderWatch {
 public:
  // parent holds the folders; each path ends in a backslash. A folder that is not there yet is
  // watched once it appears. Notices about a folder stop until noticed(folder) is called, so a
  // burst makes one notice in the caller's queue, not thousands.
  FolderWatch(std::string parent, std::vector<std::string> folders, FolderNotice notice);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // False when the parent itself cannot be watched (folders that appear later are then missed).
  bool parentWatched() const { return parent_.watching(); }
  // The caller has taken folder's notice: the next change makes another.
  void noticed(int folder);

 private:
  // One folder's pending read of changes; the buffer stays while a read may write it.
  class DirectoryChanges {
   public:
    DirectoryChanges() = default;
    DirectoryChanges(const DirectoryChanges&) = delete;
    DirectoryChanges& operator=(const DirectoryChanges&) = delete;
    ~DirectoryChanges() { close(); }
    // Opens the folder and starts a read; false when it cannot be watched.
    bool open(const std::string& path, DWORD filter);
    // Takes the read that ended and starts the next; false when none can be started.
    bool again();
    void close();
    bool watching() const { return static_cast<bool>(folder_); }
    HANDLE ended() const { return event_.get(); }

   private:
    bool start();
    FileHandle folder_;
    KernelHandle event_;
    OVERLAPPED overlapped_{};
    DWORD filter_ = 0;
    std::vector<DWORD> buffer_ = std::vector<DWORD>(1024);
  };

  void run();
  void parentChanged();
  void folderChanged(int folder);
  // Watches the folder when it is there; tells the caller when it could not.
  void watch(int folder);
  void tell(int folder, bool watched);

  std::string parentPath_;
  std::vector<std::string> paths_;
  FolderNotice notice_;
  DirectoryChanges parent_;
  std::vector<DirectoryChanges> folders_;
  std::vector<std::atomic<bool>> pending_;
  KernelHandle stop_;
  std::thread thread_;
};

}  // namespace tavo
