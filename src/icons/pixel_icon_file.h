#pragma once
// Icon files made from pixels: the picture of an icon scaled to a screen's size is handed to the
// grid as a single-image icon file, like every other icon the resolver finds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "icons/icon_entry.h"

namespace tavo {

// A picture of 32-bit pixels: rows top to bottom, each pixel B, G, R, A, the colours not
// multiplied by the alpha.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra;  // width × height × 4 bytes
};

// The single-image icon file of a square picture: its directory entry (width and height byte
// the side, 0 for 256; planes 1; 32 bits), a 40-byte bitmap header whose height counts the mask
// too, the rows bottom to top, then the mask (a set bit where the alpha is 0), each mask row
// padded to 4 bytes. Empty when the picture is not square, its side not 1 to 256, or the pixels
// do not fill it.
IconImage pixelIconFile(const IconPixels& pixels);

// Whether the image of a single-image icon file is a bitmap (not a PNG stream) of side × side
// pixels by its own bitmap header, the height counting the mask.
bool isBitmapIconOfSide(std::string_view icon, int side);

// Whether the image of a single-image icon file is a PNG stream.
bool isPngIcon(std::string_view icon);

}  // namespace tavo
