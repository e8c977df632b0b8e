#pragma once
// Pictures decoded by GDI+ from whole image files held in memory.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string_view>

namespace tavo {

// Keeps GDI+ started for its lifetime.
class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool started() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;
};

// The decoded picture, or null when the bytes are empty or not a picture GDI+ reads.
std::unique_ptr<Gdiplus::Bitmap> decodePicture(std::string_view bytes);

// A window icon made from the first image of an ICO file; null when the bytes are not one.
HICON iconFromIcoFile(std::string_view ico, int size);

}  // namespace tavo
