#pragma once
// Pictures decoded by GDI+ from whole image files in memory, kept as premultiplied 32-bit
// bitmaps so that drawing them onto the premultiplied surface is a plain blend. An animated
// picture keeps each frame.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/picture.h"
#include "ui/toolkit_services.h"

namespace tavo::win32 {

class GdiplusPicture : public Picture {
 public:
  Size size() const override { return size_; }
  int frameCount() const override { return static_cast<int>(frames_.size()); }
  int frameDelayMs(int frame) const override;

  Gdiplus::Bitmap* frame(int index) const;
  // The frame scaled to a size, kept for the next call with the same size (the icon grid draws
  // every icon at one size). A picture decoded from an image file takes it from, and gives it
  // to, the scaled picture cache (scaled_picture_cache.h).
  Gdiplus::Bitmap* scaled(int index, Size size) const;

  static std::shared_ptr<GdiplusPicture> decode(PictureBytes bytes);
  // A picture made from an existing bitmap (a strip cell, a window's icon); with the image file
  // it was decoded from, its scaled frames are shared as a decoded one's.
  static std::shared_ptr<GdiplusPicture> fromBitmap(Gdiplus::Bitmap& bitmap,
                                                    PictureBytes imageFile = {});

 private:
  Size size_;
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> frames_;
  std::vector<int> delays_;
  std::string imageFileKey_;  // empty: not decoded from an image file
  mutable std::shared_ptr<Gdiplus::Bitmap> scaled_;
  mutable int scaledFrame_ = -1;
};

// A premultiplied copy of a bitmap's current frame; null when it cannot be made.
std::unique_ptr<Gdiplus::Bitmap> premultipliedCopy(Gdiplus::Bitmap& source);

}  // namespace tavo::win32
