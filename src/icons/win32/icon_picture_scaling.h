#pragma once
// The picture the icon grid gets for a screen above 96 dpi: the chosen image made exactly as
// large as the grid asks, in device pixels. GDI+ must be started.
//
// Why here and not as the grid draws: a picture kept per entry at the screen's size bounds what
// a category of thousands of entries holds (72 × 72 × 4 bytes each at 150%), where a kept
// 256-pixel image would take 256 KiB an entry once decoded.
#include <string>

namespace tavo {

using IconImage = std::string;

// At 48 pixels and below: icon unchanged. Above: a 32-bit single-image icon of
// iconPictureSide(pixels) a side, scaled with GDI+'s high-quality bicubic filter, unless icon
// already is a bitmap of that side. icon unchanged when it cannot be decoded; the grid then
// treats it as it treats any icon.
IconImage iconPictureForSize(const IconImage& icon, int pixels);

}  // namespace tavo
