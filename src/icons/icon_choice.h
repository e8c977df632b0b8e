#pragma once
// Which image of an icon file the grid shows.
#include <cstddef>
#include <functional>
#include <vector>

#include "icons/icon_entry.h"

namespace tavo {

// The 1-based position of the image to show: the first 48-pixel 32-bit image, else the last
// 48-pixel image of 24, 16, 8 or 4 bits, else the last 32-pixel image of 32, 24, 16, 8 or 4 bits
// (looked for only until a 48-pixel image turns up), else the first image. Widths only; an
// entry of width 0 (256 pixels) is chosen only as the first image. After each entry that does
// not end the walk, pause() runs (the user-interface thread handles its pending messages).
// entries must not be empty.
std::size_t chooseIconEntry(const std::vector<IconEntry>& entries,
                            const std::function<void()>& pause);

}  // namespace tavo
