#pragma once
// Pictures decoded by GDI+ from whole image files in memory, kept as premultiplied 32-bit
// bitmaps so that drawing them onto the premultiplied surface is a plain blend. An animated
// picture keeps each frame. A picture whose scaled copies an earlier start kept is decoded only
// when it is drawn at another size (decodeWhenDrawn).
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
  int frameCount() const override;
  int frameDelayMs(int frame) const override;

  Gdiplus::Bitmap* frame(int index) const;
  // The frame scaled to a size, kept for the next call with the same size (the icon grid draws
  // every icon at one size). A picture decoded from an image file takes it from, and gives it
  // to, the scaled picture cache (scaled_picture_cache.h).
  Gdiplus::Bitmap* scaled(int index, Size size) const;

  static std::shared_ptr<GdiplusPicture> decode(PictureBytes bytes);
  // Bytes whose image file the scaled picture cache took pictures of from an earlier start
  // decoded then: they are kept, with the size their header declares, and decoded (through the
  // toolkit's decode service) only when a frame is asked for that the cache does not give.
  // Other bytes are decoded at once, as decodePicture does.
  static std::shared_ptr<Picture> decodeWhenDrawn(SharedPictureBytes bytes);
  // A picture made from an existing bitmap (a strip cell, a window's icon); with the image file
  // it was decoded from, its scaled frames are shared as a decoded one's.
  static std::shared_ptr<GdiplusPicture> fromBitmap(Gdiplus::Bitmap& bitmap,
                                                    PictureBytes imageFile = {});

 private:
  mutable Size size_;
  mutable std::vector<std::unique_ptr<Gdiplus::Bitmap>> frames_;
  mutable std::vector<int> delays_;
  std::string imageFileKey_;  // empty: not decoded from an image file
  // Decodes the bytes kept by decodeWhenDrawn, once; nothing for a picture decoded already.
  void decodeKept() const;
  mutable SharedPictureBytes kept_;  // not decoded yet
  mutable std::shared_ptr<Gdiplus::Bitmap> scaled_;
  mutable int scaledFrame_ = -1;
};

// A premultiplied copy of a bitmap's current frame; null when it cannot be made.
std::unique_ptr<Gdiplus::Bitmap> premultipliedCopy(Gdiplus::Bitmap& source);

}  // namespace tavo::win32
