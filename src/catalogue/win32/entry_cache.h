#pragma once
// The launcher's icon cache on disk (entry_cache_file.h): read once at start-up, written whole
// after a load that changed it. The file is TavoIcons.cache in the folder of the program's own
// files (own_files_folder.h): beside the program when that folder can be written, else in
// "Tavo" under the user's local application data.
//
// Written on a thread of its own, so no window message waits for the disk: the records are
// immutable and shared, so the thread writes a snapshot while the launcher goes on. The bytes
// are swapped in whole (file_swap.h): a crash or a full disk during the write leaves the old
// file. A file that cannot be written changes
// nothing but the next start's speed.
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "catalogue/known_entries.h"

namespace tavo {

inline constexpr std::string_view kEntryCacheName = "TavoIcons.cache";

// Where the cache of a launcher in runDirectory is kept (see above); empty when neither folder
// can be written, and the cache then lives for the run only.
std::string entryCachePath(std::string_view runDirectory);

class EntryCache {
 public:
  EntryCache() = default;
  EntryCache(const EntryCache&) = delete;
  EntryCache& operator=(const EntryCache&) = delete;
  // Waits for a write in progress, so the process never ends in the middle of one it began.
  ~EntryCache();

  // Reads the cache file at path; a missing or unsound file gives an empty cache.
  void open(std::string path);
  KnownEntries& known() { return known_; }
  // Writes the file when anything kept changed; a write still in progress is waited for first.
  void save();
  // Waits for the write in progress, if any.
  void finishWriting();

 private:
  KnownEntries known_{nullptr};
  std::string path_;
  std::thread writer_;
};

}  // namespace tavo
