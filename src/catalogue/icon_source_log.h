#pragma once
// The icon path's file access, noting which files a lookup read its bytes from: the sources
// a kept picture is checked against at later starts. Each file is stamped before it is read,
// so a file replaced during the read leaves a stamp that no longer matches, never a new stamp
// on old bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_cache_file.h"
#include "catalogue/known_entries.h"
#include "platform/file_access.h"

namespace tavo {

class IconSourceLog : public FileAccess {
 public:
  IconSourceLog(FileAccess& files, StampOf stampOf)
      : files_(files), stampOf_(std::move(stampOf)) {}

  // A lookup starts. Lookups may nest (a message handled during one may start another); reads
  // count for the innermost.
  void begin() { frames_.emplace_back(); }
  // The files the lookup read, each once; none when it read nothing or a file it read could
  // not be stamped.
  std::optional<std::vector<IconSource>> end();

  bool isDirectory(std::string_view path) override { return files_.isDirectory(path); }
  bool exists(std::string_view path) override { return files_.exists(path); }
  SharedBytes readHead(std::string_view path, std::size_t maxBytes) override;
  bool writeFile(std::string_view path, ByteView bytes) override {
    return files_.writeFile(path, bytes);
  }

 private:
  struct Frame {
    std::vector<IconSource> sources;
    bool unstamped = false;
  };

  FileAccess& files_;
  StampOf stampOf_;
  std::vector<Frame> frames_;
};

}  // namespace tavo
