#include "icons/sized_icon_picture.h"

#include "icons/bitmap_icon_pixels.h"
#include "icons/icon_choice.h"
#include "icons/pixel_resampling.h"

namespace tavo {

IconImage sizedIconPicture(const IconImage& icon, int pixels, const IconDecoder& decodeOther) {
    const int side = iconPictureSide(pixels);
    if (side == kGridIconPixels || isBitmapIconOfSide(icon, side)) return icon;
    const std::optional<IconPixels> read = bitmapIconPixels(icon);
    const IconPixels* source = read ? &*read : decodeOther ? decodeOther(icon) : nullptr;
    if (!source) return icon;
    IconImage made = pixelIconFile(resampled(*source, side, side));
    return made.empty() ? icon : made;
}

}  // namespace tavo
