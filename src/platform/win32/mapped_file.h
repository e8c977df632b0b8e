#pragma once
// A file's first bytes seen through a read-only file mapping: nothing is allocated or copied,
// and only the pages that are read are touched. The view stays valid while the bytes are held;
// meanwhile the file can be neither deleted nor cut shorter.
#include <windows.h>

#include <cstddef>

#include "icons/shared_bytes.h"

namespace tavo {

// The first length bytes (no more than the file holds) of a file open for reading.
SharedBytes mapOpenFile(HANDLE file, std::size_t length);

}  // namespace tavo
