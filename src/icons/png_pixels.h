#pragma once
// The pixels of an icon's PNG image, decoded by the launcher itself: a screen above 96 dpi takes
// the 256-pixel image of most programs, and the Windows Imaging Component spent 3.3 ms of the
// 4.8 ms such an icon cost under Wine decoding it (COM, a stream, a decoder and a format
// converter for each image).
//
// What it reads is what icon images are made of; anything else gives nothing, and the caller
// leaves the image to the platform's decoders, so no icon is lost to a form read here wrongly or
// not at all. The pixels equal those of WIC's decode converted to 32bppBGRA byte for byte.
//
// Bounded over the bytes: chunks are measured against the span before they are read, the
// header's sides against a limit and the picture budget (formats/picture_size.h) before
// anything is allocated, and the compressed data are inflated into one buffer of exactly the
// size the header gives, so data that would inflate to more or less are refused.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "icons/pixel_icon_file.h"

namespace tavo {

// The pixels of a PNG stream (from its signature), rows top to bottom, B, G, R, A not multiplied
// by the alpha. Read: colour types 6 (RGBA) and 4 (grey and alpha) of 8 bits, 2 (RGB) of 8
// bits and 0 (grey) of 1 to 8 bits without a transparent colour, 3 (palette) of 1 to 8 bits with
// or without alpha for its entries; not interlaced or Adam7. Every chunk read (IHDR, PLTE, tRNS,
// IDAT) must have its CRC, the zlib stream its checksum, the stream end with IEND, and the
// chunks come in their order; other chunks are stepped over unread unless critical.
// Nothing for all else: 16-bit samples, a transparent colour of types 0 and 2 (how the platform
// converts them is not pinned down), a palette index past the palette, a side above
// largestSide or a picture outside pictureSizeAllowed, damaged or cut bytes.
std::optional<IconPixels> pngPixels(std::span<const std::uint8_t> png, std::uint32_t largestSide);

// pngPixels into buffers the caller keeps from one image to the next: `out` gets the pixels
// and `inflated` holds the filtered rows meanwhile, both only grown. Under Wine fresh buffers
// for a 256-pixel image cost a fifth of its decode (0.25 of 1.15 ms). False, with `out` of no
// use, where pngPixels gives nothing.
bool pngPixelsInto(std::span<const std::uint8_t> png, std::uint32_t largestSide, IconPixels& out,
                   std::vector<std::uint8_t>& inflated);

}  // namespace tavo
