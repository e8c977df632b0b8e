#include "ui/win32/layered_surface.h"

#include <algorithm>
#include <cstring>

namespace tavo::win32 {

bool LayeredSurface::resize(Size size) {
  bitmap_.reset();
  selected_.reset();
  dib_.reset();
  bits_ = nullptr;
  size_ = {};
  if (size.width <= 0 || size.height <= 0) return false;
  if (!dc_) {
    ScreenDc screen;
    dc_.reset(CreateCompatibleDC(screen.get()));
    if (!dc_) return false;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dib_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib_ || !bits) {
    dib_.reset();
    return false;
  }
  selected_ = std::make_unique<SelectedObject>(dc_.get(), dib_.get());
  bits_ = static_cast<std::uint32_t*>(bits);
  size_ = size;
  // The section's memory comes cleared from the system: it is not cleared a second time.
  bitmap_ = std::make_unique<Gdiplus::Bitmap>(size.width, size.height, size.width * 4,
                                              PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(bits_));
  return true;
}

std::uint32_t LayeredSurface::pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= size_.width || y >= size_.height) return 0;
  return bits_[std::size_t(y) * size_.width + x];
}

void LayeredSurface::copyFrom(const std::uint32_t* source, Rect r) {
  r = intersection(r, {0, 0, size_.width, size_.height});
  if (!bits_ || !source || r.empty()) return;
  for (int y = r.y; y < r.bottom(); ++y) {
    std::size_t offset = std::size_t(y) * size_.width + r.x;
    std::memcpy(bits_ + offset, source + offset, std::size_t(r.width) * 4);
  }
}

void LayeredSurface::clear(Rect r) {
  r = intersection(r, {0, 0, size_.width, size_.height});
  if (!bits_ || r.empty()) return;
  for (int y = r.y; y < r.bottom(); ++y) {
    std::memset(bits_ + std::size_t(y) * size_.width + r.x, 0, std::size_t(r.width) * 4);
  }
}

bool LayeredSurface::present(HWND window, int alpha, const Rect* dirty) const {
  if (!bits_) return false;
  // The window keeps its place; its size is given only when it differs from the surface's, since
  // either one makes the system move or resize the window, which costs more than the copy.
  RECT place{};
  GetWindowRect(window, &place);
  SIZE extent{size_.width, size_.height};
  bool sameSize = place.right - place.left == size_.width && place.bottom - place.top == size_.height;
  POINT origin{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), AC_SRC_ALPHA};
  RECT changed{};
  UPDATELAYEREDWINDOWINFO info{};
  info.cbSize = sizeof info;
  info.pptDst = nullptr;
  info.psize = sameSize ? nullptr : &extent;
  info.hdcSrc = dc_.get();
  info.pptSrc = &origin;
  info.pblend = &blend;
  info.dwFlags = ULW_ALPHA;
  if (dirty) {
    changed = {dirty->x, dirty->y, dirty->right(), dirty->bottom()};
    info.prcDirty = &changed;
  }
  return UpdateLayeredWindowIndirect(window, &info) != FALSE;
}

}  // namespace tavo::win32
