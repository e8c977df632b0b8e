#pragma once
// A file's first bytes seen through a read-only file mapping: nothing is allocated or copied,
// and only the pages that are read are touched. The view stays valid while the bytes are held;
// meanwhile the file can be neither deleted nor cut shorter.
#include <windows.h>

#include <cstddef>
#include <string_view>

#include "icons/shared_bytes.h"

namespace tavo {

// At most maxBytes from the start of the file; empty for a file that cannot be opened (a
// folder, say) or is empty.
SharedBytes mapFileHead(std::string_view path, std::size_t maxBytes);

// The first length bytes (no more than the file holds) of a file open for reading.
SharedBytes mapOpenFile(HANDLE file, std::size_t length);

}  // namespace tavo
