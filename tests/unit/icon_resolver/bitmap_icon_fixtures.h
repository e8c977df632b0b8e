#pragma once
// Single-image icon files of hand-made bitmaps, for the launcher's own bitmap decoder and for
// comparing it with what the platform draws of the same image.
#include <cstdint>
#include <optional>
#include <vector>

#include "icons/icon_entry.h"

namespace tavo::test {

using Rows = std::vector<std::vector<std::uint32_t>>;  // top to bottom

struct BitmapIconParts {
    int bits = 32;
    // Table indexes up to 8 bits, the stored 16-bit word at 16, 0xRRGGBB at 24, the stored
    // 32-bit value at 32.
    Rows values;
    Rows mask;  // 1 for transparent; empty leaves the mask out
    std::vector<std::uint32_t> table;      // the colour table as written, 0xRRGGBB each
    std::optional<std::uint32_t> clrUsed;  // the header's count; the table's size when unset
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> fieldMasks;  // written between the header and the table
    bool topDown = false;                   // a negative height, rows stored top first
};

IconImage bitmapIconFile(const BitmapIconParts& parts);

}  // namespace tavo::test
