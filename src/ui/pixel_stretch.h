#pragma once
// Nearest-neighbour stretching of 4-byte pixels, as StretchBlt's COLORONCOLOR mode does it:
// what the opening and closing effects scale the window's picture with. Done here over the
// pixels themselves because under Wine a StretchBlt between two window-sized bitmaps costs
// milliseconds even when its target is a tenth of the window.
#include <cstdint>
#include <span>

#include "ui/geometry.h"

namespace tavo {

// A picture's pixels, rows top to bottom, `size.width` to a row.
struct PixelView {
  std::span<const std::uint32_t> pixels;
  Size size;
};

struct PixelTarget {
  std::span<std::uint32_t> pixels;
  Size size;
};

// Draws the part `from` of source over the part `to` of target: each target pixel takes the
// source pixel under its centre. Only the target pixels inside `to` (and inside the target)
// change; parts outside either picture, or pictures smaller than their sizes say, draw nothing.
void stretchNearest(PixelView source, Rect from, PixelTarget target, Rect to);

// Sets the pixels of `part` (cut to the target) to 0.
void clearPixels(PixelTarget target, Rect part);

}  // namespace tavo
