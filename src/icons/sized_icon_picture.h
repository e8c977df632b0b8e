#pragma once
// The picture the icon grid gets for a screen above 96 dpi: the chosen image made exactly as
// large as the grid asks, in device pixels.
//
// Why at lookup and not as the grid draws: a picture kept per entry at the screen's size bounds
// what a category of thousands of entries holds (72 × 72 × 4 bytes each at 150%), where a kept
// 256-pixel image would take 256 KiB an entry once decoded.
#include <functional>

#include "icons/pixel_icon_file.h"

namespace tavo {

// The pixels of an image that bitmapIconPixels does not read (a PNG stream, a compressed
// bitmap), held by the decoder until it is asked again, so that its buffers serve one image
// after another; null when it cannot decode it.
using IconDecoder = std::function<const IconPixels*(const IconImage& icon)>;

// At 48 pixels and below: icon unchanged. Above: a 32-bit single-image icon of
// iconPictureSide(pixels) a side, resampled (pixel_resampling.h) from the image's pixels,
// unless icon already is a bitmap of that side. Bitmaps are read here (bitmap_icon_pixels.h);
// other images go to decodeOther. icon unchanged when nothing can decode it; the grid then
// treats it as it treats any icon.
IconImage sizedIconPicture(const IconImage& icon, int pixels, const IconDecoder& decodeOther);

}  // namespace tavo
