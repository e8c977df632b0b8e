#pragma once
// A file's first bytes seen through a read-only file mapping: nothing is allocated or copied,
// and only the pages that are read are touched. The view stays valid while the bytes are held;
// meanwhile the file can be neither deleted nor cut shorter.
#include <cstddef>
#include <string_view>

#include "icons/shared_bytes.h"

namespace tavo {

// At most maxBytes from the start of the file; empty for a file that cannot be opened (a
// folder, say) or is empty.
SharedBytes mapFileHead(std::string_view path, std::size_t maxBytes);

}  // namespace tavo
