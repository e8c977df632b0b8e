#include "ui/win32/kept_bitmap.h"

#include <cstring>

namespace tavo::win32 {

using namespace Gdiplus;

std::optional<KeptPicture> keptPictureOf(Bitmap& bitmap, KeptPictureKind kind, std::string key,
                                         Point offset) {
  const Size size{static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())};
  BitmapData data{};
  Gdiplus::Rect all(0, 0, size.width, size.height);
  if (bitmap.LockBits(&all, ImageLockModeRead, PixelFormat32bppPARGB, &data) != Ok) {
    return std::nullopt;
  }
  KeptPicture kept{kind, std::move(key), offset, size, 0, {}};
  kept.pixels.reserve(std::size_t(size.width) * size.height * 4);
  for (int y = 0; y < size.height; ++y) {
    kept.pixels.append(static_cast<const char*>(data.Scan0) + std::ptrdiff_t(y) * data.Stride,
                       std::size_t(size.width) * 4);
  }
  bitmap.UnlockBits(&data);
  return kept;
}

OwnedBitmap ownedBitmapOf(const KeptPicture& kept, std::size_t maxBytes) {
  const std::size_t bytes = std::size_t(kept.size.width) * kept.size.height * 4;
  OwnedBitmap owned;
  if (kept.size.width <= 0 || kept.size.height <= 0 || kept.pixels.size() != bytes ||
      bytes > maxBytes) {
    return owned;
  }
  owned.pixels.resize(bytes / 4);
  std::memcpy(owned.pixels.data(), kept.pixels.data(), bytes);
  owned.bitmap = std::make_unique<Bitmap>(kept.size.width, kept.size.height, kept.size.width * 4,
                                          PixelFormat32bppPARGB,
                                          reinterpret_cast<BYTE*>(owned.pixels.data()));
  if (owned.bitmap->GetLastStatus() != Ok) owned.bitmap.reset();
  return owned;
}

}  // namespace tavo::win32
