#pragma once
// Which image of an icon file the grid shows.
#include <cstddef>
#include <functional>
#include <vector>

#include "icons/icon_entry.h"

namespace tavo {

// The side of the grid's icon pictures on a 96-dpi screen; a screen at another dpi asks for
// 48 × dpi / 96.
inline constexpr int kGridIconPixels = 48;
// The largest side an icon file's directory can state (its width byte 0).
inline constexpr int kLargestIconPixels = 256;

// The side of the picture made for a request: at least 48, at most 256. Below 48 the picture is
// the 48-pixel choice, which the grid scales down as it draws; above 256 no icon file holds a
// bigger image, and the grid scales the 256 picture up.
int iconPictureSide(int pixels);

// The 1-based position of the image to show at iconPictureSide(pixels) device pixels.
//
// At 48 (and so below): the first 48-pixel 32-bit image, else the last 48-pixel image of 24,
// 16, 8 or 4 bits, else the last 32-pixel image of 32, 24, 16, 8 or 4 bits (looked for only
// until a 48-pixel image turns up), else the first image. Widths only; an entry of width 0
// (256 pixels) is chosen only as the first image.
//
// Above 48: among the 32-bit images, the first of the smallest width at or above the side (an
// entry of width 0 counting as 256); when there is none, the 48-pixel choice above, which the
// caller then scales to the side.
//
// After each entry that does not end the walk, pause() runs (the user-interface thread handles
// its pending messages). entries must not be empty.
std::size_t chooseIconEntry(const std::vector<IconEntry>& entries, int pixels,
                            const std::function<void()>& pause);

// The side an entry's width byte states: 0 stands for 256.
int entryWidthPixels(const IconEntry& entry);

}  // namespace tavo
