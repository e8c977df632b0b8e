#pragma once
// A file's first bytes seen through a read-only file mapping: nothing is allocated or copied,
// and only the pages that are read are touched. The view stays valid while the bytes are held;
// meanwhile the file can be neither deleted nor cut shorter.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "icons/shared_bytes.h"

namespace tavo {

// The first length bytes (no more than the file holds) of a file open for reading.
SharedBytes mapOpenFile(HANDLE file, std::size_t length);

// The first length bytes of a file open for reading, seen through a copy-on-write view: they
// read as the file's own pages, and a page written becomes the program's own copy; the file
// never changes. Valid while the owner is held, and for as long the file can be neither deleted nor
// replaced.
struct CopiedView {
  std::shared_ptr<void> owner;
  std::span<std::uint8_t> bytes;
};
CopiedView mapOpenFileCopy(HANDLE file, std::size_t length);

}  // namespace tavo
