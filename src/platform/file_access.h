#pragma once
// The file operations the icon path needs. Paths are GB18030 texts with backslashes.
#include <cstddef>
#include <string_view>

#include "icons/shared_bytes.h"

namespace tavo {

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // Whether the path names a folder (PathIsDirectoryA's meaning).
  virtual bool isDirectory(std::string_view path) = 0;
  // True when the system's file search finds an entry for the path, a file or a folder; a path
  // that ends in "\" is not found.
  virtual bool exists(std::string_view path) = 0;
  // At most maxBytes from the start of the file; empty when it cannot be opened. The bytes may
  // be a view of the file rather than a copy: they stay valid while held, and a holder must not
  // expect to delete or rewrite the file meanwhile.
  virtual SharedBytes readHead(std::string_view path, std::size_t maxBytes) = 0;
  // Creates or replaces the file with these bytes; false when that failed.
  virtual bool writeFile(std::string_view path, ByteView bytes) = 0;
};

}  // namespace tavo
