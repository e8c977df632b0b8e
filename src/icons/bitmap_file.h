#pragma once
// Turning a bitmap resource (a device-independent bitmap: header, colour table, pixels) into a
// BMP file.
#include "icons/byte_reader.h"

namespace tavo {

// "BM", the file size (bitmap length + 14), four zero bytes, the pixel offset, then the bitmap.
// A bitmap whose height is twice its width (an icon-style bitmap counting its mask) is written
// with half the height. The pixel offset skips the 14-byte file header, the 40-byte bitmap
// header, the colour table and, for BI_BITFIELDS, the three colour masks.
Bytes bitmapFile(ByteView dib);

}  // namespace tavo
