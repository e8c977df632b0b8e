#include "catalogue/win32/entry_cache.h"

#include "catalogue/entry_cache_file.h"
#include "platform/win32/file_swap.h"
#include "platform/win32/own_files_folder.h"
#include "platform/win32/whole_file.h"

namespace tavo {

std::string entryCachePath(std::string_view runDirectory) {
  return ownFilePath(ownFilesFolder(runDirectory), kEntryCacheName);
}

EntryCache::~EntryCache() { finishWriting(); }

void EntryCache::open(std::string path) {
  finishWriting();
  path_ = std::move(path);
  known_ = KnownEntries(std::make_shared<const std::string>(
      path_.empty() ? std::string() : readWholeFile(path_, kEntryCacheBytes)));
}

void EntryCache::finishWriting() {
  if (writer_.joinable()) writer_.join();
}

void EntryCache::save() {
  if (path_.empty() || !known_.changed()) return;
  finishWriting();
  writer_ = std::thread([path = path_, contents = known_.snapshot()]() mutable {
    replaceWholeFile(path, writeEntryCache(std::move(contents)));
  });
}

}  // namespace tavo
