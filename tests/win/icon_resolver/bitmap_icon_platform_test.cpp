// The launcher's own reading of bitmap icon images against the platform's drawing of the same
// image (CreateIconFromResourceEx, then DrawIconEx into a 32-bit DIB), over every depth, with
// and without a colour table, bit fields, odd widths, and rows stored bottom-up or top-down.
// Each image is drawn over black and over white, so the platform's transparency shows too.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../unit/icon_resolver/bitmap_icon_fixtures.h"
#include "icons/bitmap_icon_pixels.h"
#include "platform/win32/handles.h"

namespace tavo {
namespace {

using test::BitmapIconParts;
using test::Rows;

inline HDC nullDc() { return nullptr; }
inline HBITMAP nullBitmap() { return nullptr; }
inline BOOL deleteBitmap(HBITMAP bitmap) { return DeleteObject(bitmap); }
using DcHandle = UniqueHandle<HDC, DeleteDC, nullDc>;
using BitmapHandle = UniqueHandle<HBITMAP, deleteBitmap, nullBitmap>;

// What the platform draws of an icon image at its own size over a background of one grey,
// 0xRRGGBB a pixel, top to bottom; nothing when it makes no icon of the image.
std::optional<std::vector<std::uint32_t>> platformDrawing(const IconImage& icon, int width,
                                                          int height, std::uint8_t background) {
  std::string image = icon.substr(22);
  IconHandle handle(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(image.data()),
                                             static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                             width, height, LR_DEFAULTCOLOR));
  if (!handle) return std::nullopt;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  DcHandle dc(CreateCompatibleDC(nullptr));
  BitmapHandle bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !bitmap) return std::nullopt;
  HGDIOBJ old = SelectObject(dc.get(), bitmap.get());
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::fill(pixels, pixels + count, background * 0x010101u);
  DrawIconEx(dc.get(), 0, 0, handle.get(), width, height, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<std::uint32_t> drawn(pixels, pixels + count);
  SelectObject(dc.get(), old);
  for (std::uint32_t& pixel : drawn) pixel &= 0xFFFFFF;
  return drawn;
}

// Our pixels (B, G, R, A, not premultiplied) over the same background, rounded as a blend.
std::vector<std::uint32_t> ourDrawing(const IconPixels& pixels, std::uint8_t background) {
  std::vector<std::uint32_t> drawn;
  for (std::size_t i = 0; i < pixels.bgra.size(); i += 4) {
    const unsigned alpha = pixels.bgra[i + 3];
    std::uint32_t pixel = 0;
    for (int c = 2; c >= 0; --c) {
      const unsigned blended = (pixels.bgra[i + c] * alpha + background * (255 - alpha) + 127) / 255;
      pixel = pixel << 8 | blended;
    }
    drawn.push_back(pixel);
  }
  return drawn;
}

// The first pixel whose channels differ by more than a blend's rounding, as "x,y ours theirs".
std::string firstDifference(const std::vector<std::uint32_t>& ours,
                            const std::vector<std::uint32_t>& theirs, int width) {
  for (std::size_t i = 0; i < ours.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = ours[i] >> shift & 0xFF, b = theirs[i] >> shift & 0xFF;
      if (std::abs(a - b) > 2) {
        char text[80];
        std::snprintf(text, sizeof text, "at %d,%d ours %06X, the platform's %06X",
                      static_cast<int>(i % width), static_cast<int>(i / width), ours[i], theirs[i]);
        return text;
      }
    }
  }
  return {};
}

// A width × height pattern of values below limit, different at each pixel where it can be.
Rows pattern(int width, int height, std::uint64_t limit, std::uint32_t step) {
  Rows rows(static_cast<std::size_t>(height));
  std::uint64_t value = 7;
  for (auto& row : rows) {
    for (int x = 0; x < width; ++x) {
      value = (value * 2654435761u + step) % limit;
      row.push_back(static_cast<std::uint32_t>(value));
    }
  }
  return rows;
}

Rows ringMask(int width, int height) {
  Rows rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows[y].push_back((x + 2 * y) % 5 == 0 ? 1 : 0);
  }
  return rows;
}

// Entry 0 is black, for the pixels under the mask.
std::vector<std::uint32_t> palette(std::size_t entries) {
  std::vector<std::uint32_t> table;
  if (entries > 0) table.push_back(0);
  for (std::size_t i = 1; i < entries; ++i) {
    table.push_back(static_cast<std::uint32_t>((i * 0x3F1A7Bu + 0x102030u) & 0xFFFFFF));
  }
  return table;
}

// Read: our pixels must be what the platform draws. LeftToThePlatform: we read nothing, so the
// launcher leaves the image to the platform's decoders: rows stored from the top, which the
// platform takes but draws black, and 16-bit bit fields, whose mask it does not apply.
enum class Expect { Read, LeftToThePlatform };

struct Case {
  std::string what;
  BitmapIconParts parts;
  Expect expect = Expect::Read;
};

// Under the mask's set bits the colour is black, as icons store it: the platform shows a set bit
// over another colour by inverting the screen there, which no picture can hold.
BitmapIconParts image(int bits, int width, int height, std::uint64_t limit) {
  BitmapIconParts parts{.bits = bits, .values = pattern(width, height, limit, 12345),
                        .mask = ringMask(width, height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (parts.mask[y][x] != 0) parts.values[y][x] = 0;
    }
  }
  return parts;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (int bits : {1, 4, 8}) {
    const std::size_t full = std::size_t{1} << bits;
    for (int width : {32, 5}) {
      const std::string name = std::to_string(bits) + " bits, " + std::to_string(width) + " wide";
      BitmapIconParts counted = image(bits, width, 32, full);
      counted.table = palette(full);
      all.push_back({name + ", the count given", counted});
      BitmapIconParts zero = counted;
      zero.clrUsed = 0;
      all.push_back({name + ", a count of 0", zero});
      if (bits > 1) {
        BitmapIconParts shorter = counted;
        shorter.table = palette(full / 2 + 1);
        shorter.values = image(bits, width, 32, full / 2 + 1).values;
        all.push_back({name + ", a shorter table", shorter});
      }
    }
  }
  struct Deep {
    int bits;
    std::uint64_t limit;
    std::uint32_t compression;
    std::vector<std::uint32_t> masks;
    const char* name;
  };
  const Deep deep[] = {
      {16, 0x8000, 0, {}, "16 bits 5-5-5"},
      {16, 0x10000, 3, {0xF800, 0x07E0, 0x001F}, "16 bits in 5-6-5 fields"},
      {16, 0x8000, 3, {0x7C00, 0x03E0, 0x001F}, "16 bits in 5-5-5 fields"},
      {24, 0x1000000, 0, {}, "24 bits"},
      {32, 0x100000000ull, 0, {}, "32 bits with alpha"},
      {32, 0x1000000, 0, {}, "32 bits without alpha"},
      {32, 0x100000000ull, 3, {0xFF0000, 0xFF00, 0xFF}, "32 bits in fields"},
  };
  for (const Deep& d : deep) {
    for (int width : {32, 5}) {
      for (std::uint32_t used : {0u, 1u, 3u}) {
        BitmapIconParts parts = image(d.bits, width, 32, d.limit);
        parts.compression = d.compression;
        parts.fieldMasks = d.masks;
        parts.table = palette(used);
        const bool left = d.bits == 16 && d.compression == 3;
        all.push_back({std::string(d.name) + ", " + std::to_string(width) + " wide, a table of " +
                           std::to_string(used),
                       parts, left ? Expect::LeftToThePlatform : Expect::Read});
      }
    }
  }
  // The issue as a user met it: a red 24-bit icon after a one-entry table.
  all.push_back({"red 24 bits after one entry",
                 {.bits = 24, .values = Rows(32, std::vector<std::uint32_t>(32, 0xFF0000)),
                  .mask = Rows(32, std::vector<std::uint32_t>(32, 0)), .table = {0x0000FF}}});
  const std::size_t count = all.size();
  for (std::size_t i = 0; i < count; ++i) {
    Case topDown = all[i];
    topDown.what += ", top-down";
    topDown.parts.topDown = true;
    topDown.expect = Expect::LeftToThePlatform;
    all.push_back(topDown);
  }
  return all;
}

TEST(BitmapIconPlatform, OurPixelsAreWhatThePlatformDraws) {
  int compared = 0;
  for (const Case& c : cases()) {
    const IconImage icon = test::bitmapIconFile(c.parts);
    const int width = static_cast<int>(c.parts.values[0].size());
    const int height = static_cast<int>(c.parts.values.size());
    const std::optional<IconPixels> ours = bitmapIconPixels(icon);
    const auto theirs = platformDrawing(icon, width, height, 0);
    if (c.expect == Expect::LeftToThePlatform) {
      EXPECT_FALSE(ours) << c.what << ": left to the platform";
      continue;
    }
    if (!theirs) {
      // What the platform makes no icon of is no picture we should make either.
      EXPECT_FALSE(ours) << c.what << ": the platform makes no icon of it";
      continue;
    }
    if (!ours) {
      ADD_FAILURE() << c.what << ": the platform draws it, we do not read it";
      continue;
    }
    ASSERT_EQ(ours->width, width) << c.what;
    ASSERT_EQ(ours->height, height) << c.what;
    for (std::uint8_t background : {0, 255}) {
      const auto drawn = background == 0 ? *theirs : *platformDrawing(icon, width, height, 255);
      EXPECT_EQ(firstDifference(ourDrawing(*ours, background), drawn, width), "")
          << c.what << " over " << int(background);
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace tavo
