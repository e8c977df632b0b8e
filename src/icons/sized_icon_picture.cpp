#include "icons/sized_icon_picture.h"

#include "icons/bitmap_icon_pixels.h"
#include "icons/icon_choice.h"
#include "icons/pixel_resampling.h"

namespace tavo {

IconImage sizedIconPicture(const IconImage& icon, int pixels, const IconDecoder& decodeOther) {
    const int side = iconPictureSide(pixels);
    if (side == kGridIconPixels || isBitmapIconOfSide(icon, side)) return icon;
    std::optional<IconPixels> source = bitmapIconPixels(icon);
    if (!source && decodeOther) source = decodeOther(icon);
    if (!source) return icon;
    IconImage made = pixelIconFile(resampled(*source, side, side));
    return made.empty() ? icon : made;
}

}  // namespace tavo
