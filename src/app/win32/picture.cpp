#include "app/win32/picture.h"

#include <objidl.h>
#include <shlwapi.h>

#include <cstdint>

namespace tavo {

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiplusSession::~GdiplusSession() {
  if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

std::unique_ptr<Gdiplus::Bitmap> decodePicture(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > UINT_MAX) return nullptr;
  IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                      static_cast<UINT>(bytes.size()));
  if (stream == nullptr) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromStream(stream));
  stream->Release();
  if (picture && picture->GetLastStatus() != Gdiplus::Ok) picture.reset();
  return picture;
}

HICON iconFromIcoFile(std::string_view ico, int size) {
  // ICONDIR (6 bytes) then the first ICONDIRENTRY: image size at 14, image offset at 18.
  auto u32 = [&](std::size_t at) -> std::uint32_t {
    if (at + 4 > ico.size()) return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(ico[at + i]);
    return v;
  };
  const std::uint32_t length = u32(14), offset = u32(18);
  if (ico.size() < 22 || offset > ico.size() || length > ico.size() - offset) return nullptr;
  auto* image = reinterpret_cast<PBYTE>(const_cast<char*>(ico.data() + offset));
  return CreateIconFromResourceEx(image, length, TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

}  // namespace tavo
