#pragma once
// Finding the resource section of a PE image by its name, the way the launcher always has: the
// first occurrence of the five bytes ".rsrc" anywhere in the image is taken to be the name field
// of the section's header. Nothing else is checked (no MZ or PE signature, no machine type).
#include <cstdint>
#include <optional>

#include "icons/shared_bytes.h"

namespace tavo {

struct SectionInfo {
    SharedBytes image;              // keeps `section` alive
    std::uint32_t rawPointer = 0;   // the section header's PointerToRawData
    std::uint32_t addressDelta = 0; // VirtualAddress - PointerToRawData, modulo 2^32
    ByteView section;               // SizeOfRawData bytes from rawPointer, cut at the image's end
    std::uint32_t typeCount = 0;    // named plus numbered entries of the root directory
};

// Offset of the first ".rsrc" in the image; none when it does not occur.
std::optional<std::uint64_t> findSectionName(ByteView image);

// An image without ".rsrc" gives an absent section: no bytes and no types.
SectionInfo parseSection(const SharedBytes& image);

}  // namespace tavo
