#include "app/win32/icon_grid_pictures.h"

#include <windows.h>
#include <gdiplus.h>

#include <string_view>

#include "icons/bitmap_icon_pixels.h"
#include "ui/toolkit_services.h"
#include "ui/win32/gdiplus_picture.h"

namespace tavo {
namespace {

constexpr std::size_t kIconHeaderBytes = 22;

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// A single-image icon file whose image follows its one directory entry, as icon lookups make.
bool isSingleImageIconFile(std::string_view bytes) {
  return bytes.size() > kIconHeaderBytes && littleEndianAt(bytes, 0, 2) == 0 &&
         littleEndianAt(bytes, 2, 2) == 1 && littleEndianAt(bytes, 4, 2) == 1 &&
         littleEndianAt(bytes, 18, 4) == kIconHeaderBytes;
}

std::shared_ptr<Picture> bitmapIconPicture(PictureBytes bytes) {
  const std::string_view icon(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!isSingleImageIconFile(icon)) return nullptr;
  std::optional<IconPixels> pixels = bitmapIconPixels(icon);
  if (!pixels) return nullptr;
  // Straight alpha, as GDI+ decodes an icon; premultiplied by the same conversion.
  Gdiplus::Bitmap straight(pixels->width, pixels->height, pixels->width * 4,
                           PixelFormat32bppARGB, pixels->bgra.data());
  if (straight.GetLastStatus() != Gdiplus::Ok) return nullptr;
  return win32::GdiplusPicture::fromBitmap(straight);
}

}  // namespace

void readBitmapIconsOurselves() {
  auto& decode = toolkitServices().decodePicture;
  decode = [platform = decode](PictureBytes bytes) -> std::shared_ptr<Picture> {
    if (std::shared_ptr<Picture> picture = bitmapIconPicture(bytes)) return picture;
    return platform ? platform(bytes) : nullptr;
  };
}

}  // namespace tavo
