// The built-in pictures and the weather pictures have the formats and sizes the program relies
// on: the toolkit cuts its strips into cells by size, the icon code takes the icons' DIB apart,
// and GDI+ decodes the rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generated/builtin_pictures.h"
#include "picture_headers.h"

namespace tavo::test {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kRgb = 2;
constexpr std::uint8_t kRgba = 6;

struct PngCase {
  const char* name;
  Bytes bytes;
  std::uint32_t cells, cellWidth, cellHeight;
  std::uint8_t colourType;
};

void expectPng(Bytes bytes, std::uint32_t width, std::uint32_t height, std::uint8_t colourType) {
  const auto png = readPngHeader(bytes);
  ASSERT_TRUE(png) << "not an intact PNG file";
  EXPECT_EQ(png->width, width);
  EXPECT_EQ(png->height, height);
  EXPECT_EQ(png->bitDepth, 8);
  EXPECT_EQ(png->colourType, colourType);
  EXPECT_EQ(png->interlace, 0);
}

TEST(BuiltinPictures, PngPicturesAreStripsOfEqualCells) {
  const PngCase cases[] = {
      {"ButtonFace", ButtonFace, 1, 126, 32, kRgb},
      {"DeleteMarkStrip", DeleteMarkStrip, 3, 22, 22, kRgba},
      {"MessageIconStrip", MessageIconStrip, 5, 40, 40, kRgba},
      {"CaptionButtonStrip", CaptionButtonStrip, 5, 39, 19, kRgba},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectPng(c.bytes, c.cells * c.cellWidth, c.cellHeight, c.colourType);
  }
}

TEST(BuiltinPictures, WeatherPicturesAreSquarePngsWithAlpha) {
  for (const char* name : {"x", "1", "2", "3", "4", "5", "6", "7", "8"}) {
    SCOPED_TRACE(name);
    const auto bytes =
        readWholeFile(std::string(TAVO_SOURCE_DIR "/assets/generated/weather/") + name + ".png");
    ASSERT_FALSE(bytes.empty()) << "missing weather picture";
    expectPng(bytes, 100, 100, kRgba);
  }
}

struct IconCase {
  const char* name;
  Bytes bytes;
  std::uint8_t size;
  std::size_t fileSize;
};

const IconCase kIcons[] = {
    {"MenuIcon", MenuIcon, 16, 1150},
    {"ProgramIcon", ProgramIcon, 48, 9662},
    {"DefaultDocumentIcon", DefaultDocumentIcon, 48, 9662},
    {"DefaultProgramIcon", DefaultProgramIcon, 48, 9662},
};

TEST(BuiltinPictures, IconsHoldOne32BitImageWithMask) {
  for (const auto& c : kIcons) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.bytes.size(), c.fileSize);
    const auto ico = readIconFile(c.bytes);
    ASSERT_TRUE(ico);
    EXPECT_EQ(ico->reserved, 0);
    EXPECT_EQ(ico->type, 1);
    EXPECT_EQ(ico->count, 1);
    EXPECT_EQ(ico->entryWidth, c.size);
    EXPECT_EQ(ico->entryHeight, c.size);
    EXPECT_EQ(ico->colourCount, 0);
    EXPECT_EQ(ico->entryPlanes, 1);
    EXPECT_EQ(ico->entryBitCount, 32);
    EXPECT_EQ(ico->imageOffset, 22u);
    EXPECT_EQ(ico->bytesInRes, c.fileSize - 22);
    EXPECT_EQ(ico->headerSize, 40u);
    EXPECT_EQ(ico->width, c.size);
    EXPECT_EQ(ico->height, 2 * c.size);
    EXPECT_EQ(ico->planes, 1);
    EXPECT_EQ(ico->bitCount, 32);
    EXPECT_EQ(ico->compression, 0u);
    EXPECT_EQ(ico->sizeImage, c.fileSize - 22 - 40);
  }
}

// The mask must say what the alpha says, or a draw through the mask shows a black box or
// nothing; and each icon is a shape on a clear ground: clear corners, solid middle.
TEST(BuiltinPictures, IconMasksAgreeWithAlpha) {
  for (const auto& c : kIcons) {
    SCOPED_TRACE(c.name);
    const auto ico = readIconFile(c.bytes);
    ASSERT_TRUE(ico);
    ASSERT_FALSE(ico->mask.empty());
    const int n = c.size;
    const int stride = (n + 31) / 32 * 4;
    auto alpha = [&](int x, int y) { return ico->colour[((n - 1 - y) * n + x) * 4 + 3]; };
    auto masked = [&](int x, int y) {
      return (ico->mask[(n - 1 - y) * stride + x / 8] >> (7 - x % 8) & 1) != 0;
    };
    int clear = 0, solid = 0, disagreeing = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const auto a = alpha(x, y);
        clear += a == 0;
        solid += a == 255;
        disagreeing += (a == 0 && !masked(x, y)) || (a == 255 && masked(x, y));
      }
    }
    EXPECT_EQ(disagreeing, 0);
    EXPECT_GT(clear, 0);
    EXPECT_GT(solid, n * n / 4);
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}})
      EXPECT_EQ(alpha(x, y), 0) << "corner " << x << "," << y;
    EXPECT_EQ(alpha(n / 2, n / 2), 255);
  }
}

TEST(BuiltinPictures, DefaultBackgroundIsA900By635ColourJpeg) {
  const auto frame = readJpegFrame(DefaultBackground);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->marker == 0xC0 || frame->marker == 0xC2) << int(frame->marker);
  EXPECT_EQ(frame->precision, 8);
  EXPECT_EQ(frame->width, 900);
  EXPECT_EQ(frame->height, 635);
  EXPECT_EQ(frame->components, 3);
  ASSERT_GE(DefaultBackground.size(), 2u);
  EXPECT_EQ(DefaultBackground[DefaultBackground.size() - 2], 0xFF);
  EXPECT_EQ(DefaultBackground.back(), 0xD9);
}

// The checks above only mean something if a damaged file fails them.
TEST(BuiltinPictures, DamagedFilesAreNotTakenForPictures) {
  std::vector<std::uint8_t> png(ButtonFace.begin(), ButtonFace.end());
  png[png.size() / 2] ^= 0x20;
  EXPECT_FALSE(readPngHeader(png));
  EXPECT_FALSE(readPngHeader(ButtonFace.first(ButtonFace.size() - 1)));

  std::vector<std::uint8_t> jpeg(DefaultBackground.begin(), DefaultBackground.begin() + 2);
  EXPECT_FALSE(readJpegFrame(jpeg));
  EXPECT_FALSE(readIconFile(ProgramIcon.first(21)));
  EXPECT_TRUE(readIconFile(ProgramIcon.first(9000))->mask.empty());
}

}  // namespace
}  // namespace tavo::test
