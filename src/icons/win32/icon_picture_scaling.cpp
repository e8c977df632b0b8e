#include "icons/win32/icon_picture_scaling.h"

#include <windows.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "formats/picture_size.h"
#include "icons/icon_choice.h"
#include "icons/pixel_icon_file.h"
#include "platform/win32/com_ptr.h"

namespace tavo {
namespace {

using namespace Gdiplus;

// The bytes GDI+ decodes: a PNG image on its own (its own decoder reads it on every system),
// a bitmap image as the icon file it is. Measured first, as every picture the launcher
// decodes: a header may declare more pixels than any screen shows.
std::unique_ptr<Bitmap> decodeIcon(const IconImage& icon) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(icon.data()),
                                      icon.size());
  if (isPngIcon(icon)) bytes = bytes.subspan(22);
  const std::optional<PictureSize> declared = measurePicture(bytes);
  if (!declared || !pictureSizeAllowed(*declared)) return nullptr;
  ComPtr<IStream> stream;
  *stream.put() = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  if (!stream) return nullptr;
  std::unique_ptr<Bitmap> decoded(Bitmap::FromStream(stream.get()));
  if (!decoded || decoded->GetLastStatus() != Ok || decoded->GetWidth() == 0 ||
      decoded->GetHeight() == 0) {
    return nullptr;
  }
  return decoded;
}

// The source with its colours multiplied by their alpha, so that the filter does not bleed the
// colour of transparent pixels into the edges.
std::unique_ptr<Bitmap> premultiplied(Bitmap& source) {
  const INT width = static_cast<INT>(source.GetWidth());
  const INT height = static_cast<INT>(source.GetHeight());
  auto copy = std::make_unique<Bitmap>(width, height, PixelFormat32bppPARGB);
  if (copy->GetLastStatus() != Ok) return nullptr;
  Graphics graphics(copy.get());
  graphics.SetCompositingMode(CompositingModeSourceCopy);
  if (graphics.DrawImage(&source, Rect(0, 0, width, height), 0, 0, width, height, UnitPixel) !=
      Ok) {
    return nullptr;
  }
  return copy;
}

// Drawn with the edge pixels repeated beyond the edge, so the filter does not fade the border.
std::unique_ptr<Bitmap> scaledTo(Bitmap& source, int side) {
  auto scaled = std::make_unique<Bitmap>(side, side, PixelFormat32bppPARGB);
  if (scaled->GetLastStatus() != Ok) return nullptr;
  Graphics graphics(scaled.get());
  graphics.SetCompositingMode(CompositingModeSourceCopy);
  graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
  graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
  ImageAttributes edges;
  edges.SetWrapMode(WrapModeTileFlipXY);
  const INT width = static_cast<INT>(source.GetWidth());
  const INT height = static_cast<INT>(source.GetHeight());
  if (graphics.DrawImage(&source, Rect(0, 0, side, side), 0, 0, width, height, UnitPixel,
                         &edges) != Ok) {
    return nullptr;
  }
  return scaled;
}

// The pixels with their colours divided by their alpha again, as an icon file keeps them.
std::optional<IconPixels> pixelsOf(Bitmap& bitmap, int side) {
  BitmapData data{};
  Rect all(0, 0, side, side);
  if (bitmap.LockBits(&all, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok) {
    return std::nullopt;
  }
  IconPixels pixels{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
  const std::size_t rowBytes = static_cast<std::size_t>(side) * 4;
  for (int y = 0; y < side; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(data.Scan0) +
                      static_cast<std::ptrdiff_t>(y) * data.Stride;
    std::memcpy(pixels.bgra.data() + rowBytes * y, row, rowBytes);
  }
  bitmap.UnlockBits(&data);
  return pixels;
}

}  // namespace

IconImage iconPictureForSize(const IconImage& icon, int pixels) {
  const int side = iconPictureSide(pixels);
  if (side == kGridIconPixels || isBitmapIconOfSide(icon, side)) return icon;
  std::unique_ptr<Bitmap> decoded = decodeIcon(icon);
  if (!decoded) return icon;
  std::unique_ptr<Bitmap> source = premultiplied(*decoded);
  if (!source) return icon;
  std::unique_ptr<Bitmap> scaled = scaledTo(*source, side);
  if (!scaled) return icon;
  std::optional<IconPixels> scaledPixels = pixelsOf(*scaled, side);
  if (!scaledPixels) return icon;
  IconImage made = pixelIconFile(*scaledPixels);
  return made.empty() ? icon : made;
}

}  // namespace tavo
