#pragma once
// The pixels of an icon file's bitmap image, read by the launcher itself: the picture scaled
// for a screen above 96 dpi needs them, and the platform's decoders take several times longer
// to give them (GDI+ under Wine: about 5 ms an icon).
#include <optional>
#include <string_view>

#include "icons/pixel_icon_file.h"

namespace tavo {

// The pixels of the bitmap image of a single-image icon file: an uncompressed bitmap of 1, 4
// or 8 bits (through its colour table), 16 (5-5-5), 24 or 32 bits, or one of 32 bits in bit
// fields, stored from the bottom, whose height counts its mask. The colours follow the colour
// table, which holds biClrUsed entries at every depth (at most 256; when 0, every colour of a
// depth up to 8 bits and none above), and with bit fields the three masks before it. Below 32
// bits the mask makes pixels transparent; a 32-bit image keeps its alpha, or takes the mask when
// all its alpha bytes are 0 (an image of the older kind). A set mask bit over a colour other than
// black, which the platform draws by inverting the screen, is read as transparent.
// Nothing for a PNG stream, a compressed or otherwise unknown bitmap (16-bit bit fields, whose
// mask the platform's drawing does not keep, among them), rows stored from the top (negative
// height: the platform draws no such icon), a side outside 1 to 256, or colour data cut short;
// such images are left to the platform's decoders.
std::optional<IconPixels> bitmapIconPixels(std::string_view icon);

}  // namespace tavo
