// The launcher's own reading of the grid's bitmap icons and of PNG pictures gives the very
// pixels the toolkit's GDI+ decoder gives for the same file, so reading them ourselves changes
// nothing on the screen; other pictures, and PNG files the reader refuses, still go to GDI+.
#include <windows.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../unit/icon_resolver/bitmap_icon_fixtures.h"
#include "app/win32/icon_grid_pictures.h"
#include "generated/builtin_pictures.h"
#include "ui/toolkit_services.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/toolkit.h"

namespace tavo {
namespace {

using test::BitmapIconParts;
using test::Rows;

std::vector<std::uint32_t> pixelsOf(const Picture* picture) {
  const auto* gdiplus = static_cast<const win32::GdiplusPicture*>(picture);
  Gdiplus::Bitmap* frame = gdiplus ? gdiplus->frame(0) : nullptr;
  if (!frame) return {};
  const int width = static_cast<int>(frame->GetWidth()), height = static_cast<int>(frame->GetHeight());
  Gdiplus::BitmapData data{};
  Gdiplus::Rect all(0, 0, width, height);
  if (frame->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
    return {};
  }
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                             std::ptrdiff_t(y) * data.Stride);
    pixels.insert(pixels.end(), row, row + width);
  }
  frame->UnlockBits(&data);
  return pixels;
}

Rows values(int side, std::uint64_t limit, bool alphaRamp) {
  Rows rows(side);
  std::uint64_t value = 11;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      value = (value * 2654435761u + 977) % limit;
      std::uint32_t v = static_cast<std::uint32_t>(value);
      if (alphaRamp) v = (v & 0xFFFFFF) | std::uint32_t((x * 255 / (side - 1)) & 0xFF) << 24;
      rows[y].push_back(v);
    }
  }
  return rows;
}

Rows mask(int side) {
  Rows rows(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) rows[y].push_back((x + y) % 7 == 0 ? 1 : 0);
  }
  return rows;
}

TEST(IconGridPictures, BitmapIconsGiveThePixelsOfTheToolkitsDecoder) {
  ASSERT_TRUE(initialiseToolkit());
  const auto platform = toolkitServices().decodePicture;
  readBitmapIconsOurselves();
  const auto ours = toolkitServices().decodePicture;
  std::vector<std::uint32_t> table;
  for (std::uint32_t i = 0; i < 256; ++i) table.push_back(i == 0 ? 0 : (i * 0x3F1A7Bu) & 0xFFFFFF);
  struct Case {
    const char* what;
    BitmapIconParts parts;
  };
  const Case cases[] = {
      {"32 bits with alpha", {.bits = 32, .values = values(48, 0x100000000ull, true), .mask = mask(48)}},
      {"32 bits without alpha", {.bits = 32, .values = values(48, 0x1000000, false), .mask = mask(48)}},
      {"24 bits", {.bits = 24, .values = values(40, 0x1000000, false), .mask = mask(40)}},
      {"8 bits", {.bits = 8, .values = values(32, 256, false), .mask = mask(32), .table = table}},
  };
  for (const Case& c : cases) {
    BitmapIconParts parts = c.parts;
    // Under a set mask bit icons store black (the platform would invert the screen there).
    for (std::size_t y = 0; y < parts.values.size(); ++y) {
      for (std::size_t x = 0; x < parts.values[y].size(); ++x) {
        if (parts.mask[y][x]) parts.values[y][x] = 0;
      }
    }
    const IconImage icon = test::bitmapIconFile(parts);
    const PictureBytes bytes{reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()};
    const std::vector<std::uint32_t> expected = pixelsOf(platform(bytes).get());
    ASSERT_FALSE(expected.empty()) << c.what;
    EXPECT_EQ(pixelsOf(ours(bytes).get()), expected) << c.what;
  }
  // A picture that is no bitmap icon is the toolkit decoder's.
  EXPECT_EQ(pixelsOf(ours(DefaultBackground).get()), pixelsOf(platform(DefaultBackground).get()));
  EXPECT_EQ(ours(PictureBytes{}), nullptr);
  toolkitServices().decodePicture = platform;
}

TEST(IconGridPictures, PngPicturesGiveThePixelsOfTheToolkitsDecoder) {
  ASSERT_TRUE(initialiseToolkit());
  const auto platform = toolkitServices().decodePicture;
  readBitmapIconsOurselves();
  const auto ours = toolkitServices().decodePicture;
  struct Case {
    const char* what;
    PictureBytes bytes;
  };
  const Case cases[] = {
      {"button face", ButtonFace},
      {"caption buttons", CaptionButtonStrip},
      {"delete mark", DeleteMarkStrip},
      {"message icons", MessageIconStrip},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> expected = pixelsOf(platform(c.bytes).get());
    ASSERT_FALSE(expected.empty()) << c.what;
    EXPECT_EQ(pixelsOf(ours(c.bytes).get()), expected) << c.what;
  }
  // Cut short, or with a damaged image header: refused by the reader, left to GDI+.
  std::vector<std::uint8_t> damaged(ButtonFace.begin(), ButtonFace.end());
  damaged[20] ^= 0x40;  // a byte of the header's width: its CRC no longer holds
  for (PictureBytes bytes : {ButtonFace.first(ButtonFace.size() / 2), PictureBytes(damaged)}) {
    EXPECT_EQ(pixelsOf(ours(bytes).get()), pixelsOf(platform(bytes).get()));
  }
  toolkitServices().decodePicture = platform;
}

}  // namespace
}  // namespace tavo
