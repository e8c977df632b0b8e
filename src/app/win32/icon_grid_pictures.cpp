#include "app/win32/icon_grid_pictures.h"

#include <windows.h>
#include <gdiplus.h>

#include <string_view>

#include "formats/picture_size.h"
#include "icons/bitmap_icon_pixels.h"
#include "icons/png_chunks.h"
#include "icons/png_pixels.h"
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

// Pixels read here, straight alpha as GDI+ decodes them, premultiplied by the same conversion.
std::shared_ptr<Picture> pictureOfPixels(std::optional<IconPixels> pixels, PictureBytes imageFile) {
  if (!pixels) return nullptr;
  Gdiplus::Bitmap straight(pixels->width, pixels->height, pixels->width * 4,
                           PixelFormat32bppARGB, pixels->bgra.data());
  if (straight.GetLastStatus() != Gdiplus::Ok) return nullptr;
  return win32::GdiplusPicture::fromBitmap(straight, imageFile);
}

std::shared_ptr<Picture> ownDecode(PictureBytes bytes) {
  if (startsAsPng(bytes)) return pictureOfPixels(pngPixels(bytes, MaxPictureSide), bytes);
  const std::string_view icon(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!isSingleImageIconFile(icon)) return nullptr;
  return pictureOfPixels(bitmapIconPixels(icon), bytes);
}

}  // namespace

void readBitmapIconsOurselves() {
  auto& decode = toolkitServices().decodePicture;
  decode = [platform = decode](PictureBytes bytes) -> std::shared_ptr<Picture> {
    if (std::shared_ptr<Picture> picture = ownDecode(bytes)) return picture;
    return platform ? platform(bytes) : nullptr;
  };
}

}  // namespace tavo
