#include "shell_icon.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/scoped_gdi.h"

namespace tavo {
namespace {

void put16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

struct IconBits {
  int width = 0, height = 0;
  std::vector<std::uint8_t> colour;  // 32-bit rows, bottom-up
  std::vector<std::uint8_t> mask;    // 1-bit rows padded to 4 bytes, bottom-up
};

bool readBits(HICON icon, IconBits& bits) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return false;
  win32::UniqueBitmap colour(info.hbmColor), mask(info.hbmMask);
  BITMAP bitmap{};
  if (!colour || !mask || !GetObjectW(colour.get(), sizeof bitmap, &bitmap)) return false;
  bits.width = bitmap.bmWidth;
  bits.height = bitmap.bmHeight;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD palette[2];
  } format{};
  format.header = {sizeof(BITMAPINFOHEADER), bits.width, bits.height, 1, 32, BI_RGB};
  bits.colour.resize(std::size_t(bits.width) * bits.height * 4);
  win32::ScreenDc dc;
  auto* asInfo = reinterpret_cast<BITMAPINFO*>(&format);
  if (!GetDIBits(dc.get(), colour.get(), 0, bits.height, bits.colour.data(), asInfo,
                 DIB_RGB_COLORS)) {
    return false;
  }
  format.header.biBitCount = 1;
  bits.mask.resize(std::size_t((bits.width + 31) / 32) * 4 * bits.height);
  return GetDIBits(dc.get(), mask.get(), 0, bits.height, bits.mask.data(), asInfo,
                   DIB_RGB_COLORS) != 0;
}

}  // namespace

IconImage shellIconOf(std::string_view path) {
  SHFILEINFOW file{};
  SHGetFileInfoW(toWide(path).c_str(), 0, &file, sizeof file, SHGFI_ICON | SHGFI_LARGEICON);
  IconHandle icon(file.hIcon);
  IconBits bits;
  if (!readBits(icon.get(), bits)) return {};
  const std::uint32_t imageSize = 40 + bits.colour.size() + bits.mask.size();
  IconImage out;
  put16(out, 0), put16(out, 1), put16(out, 1);  // header: type 1, one image
  out.push_back(static_cast<char>(bits.width & 0xFF));
  out.push_back(static_cast<char>(bits.height & 0xFF));
  put16(out, 0), put16(out, 1), put16(out, 32), put32(out, imageSize), put32(out, 22);
  put32(out, 40), put32(out, bits.width), put32(out, bits.height * 2);
  put16(out, 1), put16(out, 32), put32(out, BI_RGB), put32(out, 0);
  put32(out, 0), put32(out, 0), put32(out, 0), put32(out, 0);
  out.append(reinterpret_cast<const char*>(bits.colour.data()), bits.colour.size());
  out.append(reinterpret_cast<const char*>(bits.mask.data()), bits.mask.size());
  return out;
}

}  // namespace tavo
