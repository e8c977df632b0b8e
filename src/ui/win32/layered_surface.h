#pragma once
// A window-sized 32-bit premultiplied DIB with a memory DC and a GDI+ bitmap over the same
// pixels, shown on a layered window with UpdateLayeredWindow.
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "ui/geometry.h"
#include "ui/win32/scoped_gdi.h"

namespace tavo::win32 {

class LayeredSurface {
 public:
  // False when the bitmap cannot be made (no memory, zero size).
  bool resize(Size size);
  Size size() const { return size_; }
  bool valid() const { return bits_ != nullptr; }
  HDC dc() const { return dc_.get(); }
  std::uint32_t* pixels() const { return bits_; }
  std::uint32_t pixel(int x, int y) const;
  Gdiplus::Bitmap* bitmap() const { return bitmap_.get(); }
  // Copies the rectangle from a buffer of the same size (the host's background).
  void copyFrom(const std::uint32_t* source, Rect r);
  void clear(Rect r);

  // Shows the surface on the window at its current place, the whole window multiplied by
  // `alpha`. `dirty`, when given, tells the system which part changed.
  bool present(HWND window, int alpha = 255, const Rect* dirty = nullptr) const;

 private:
  Size size_;
  UniqueDc dc_;
  UniqueBitmap dib_;
  std::unique_ptr<SelectedObject> selected_;
  std::uint32_t* bits_ = nullptr;
  std::unique_ptr<Gdiplus::Bitmap> bitmap_;
};

}  // namespace tavo::win32
