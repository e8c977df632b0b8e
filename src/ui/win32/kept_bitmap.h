#pragma once
// GDI+ bitmaps and the kept pictures of the start pictures file (ui/start_pictures_file.h), one
// turned into the other: a bitmap's premultiplied pixels copied out for the file, and a picture
// from the file made a bitmap over pixels of its own.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/start_pictures_file.h"

namespace tavo::win32 {

// The bitmap's pixels, premultiplied, row after row; none when they cannot be read.
std::optional<KeptPicture> keptPictureOf(Gdiplus::Bitmap& bitmap, KeptPictureKind kind,
                                         std::string key, Point offset = {});

// A bitmap over a copy of a kept picture's pixels, which it owns.
struct OwnedBitmap {
  std::vector<std::uint32_t> pixels;
  std::unique_ptr<Gdiplus::Bitmap> bitmap;  // over `pixels`; null when none could be made
};

// Null bitmap for a picture whose pixels do not match its size or are above maxBytes.
OwnedBitmap ownedBitmapOf(const KeptPicture& kept, std::size_t maxBytes);

}  // namespace tavo::win32
