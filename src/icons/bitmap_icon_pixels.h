#pragma once
// The pixels of an icon file's bitmap image, read by the launcher itself: the picture scaled
// for a screen above 96 dpi needs them, and the platform's decoders take several times longer
// to give them (GDI+ under Wine: about 5 ms an icon).
#include <optional>
#include <string_view>

#include "icons/pixel_icon_file.h"

namespace tavo {

// The pixels of the bitmap image of a single-image icon file: an uncompressed bitmap of 1, 4
// or 8 bits (through its colour table), 16 (5-5-5), 24 or 32 bits, whose height counts its
// mask. Below 32 bits the mask makes pixels transparent; a 32-bit image keeps its alpha, or
// takes the mask when all its alpha bytes are 0 (an image of the older kind).
// Nothing for a PNG stream, a compressed or otherwise unknown bitmap, a side outside 1 to 256,
// or colour data cut short; such images are left to the platform's decoders.
std::optional<IconPixels> bitmapIconPixels(std::string_view icon);

}  // namespace tavo
