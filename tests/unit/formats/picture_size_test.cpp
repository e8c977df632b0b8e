#include "formats/picture_size.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tavo {
namespace {

using Bytes = std::vector<std::uint8_t>;

void be(Bytes& b, std::uint32_t v, int width) {
  for (int i = width - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void le(Bytes& b, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
Bytes head(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A PNG head: the signature and an IHDR chunk (its CRC is not read).
Bytes png(std::uint32_t w, std::uint32_t h) {
  Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  be(b, 13, 4);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  be(b, w, 4);
  be(b, h, 4);
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

// SOI, an APP0 segment, fill bytes, then a frame header of the given kind.
Bytes jpeg(std::uint8_t frame, std::uint32_t w, std::uint32_t h) {
  Bytes b{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 2, 0, 0, 72, 0, 72, 0, 0,
          0xFF, 0xFF, 0xFF, frame, 0, 17, 8};
  be(b, h, 2);
  be(b, w, 2);
  b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  return b;
}

// A GIF with a global colour table, an extension and one frame at (x, y) of w x h.
Bytes gif(std::uint32_t screenW, std::uint32_t screenH, std::uint32_t x, std::uint32_t y,
          std::uint32_t w, std::uint32_t h) {
  Bytes b{'G', 'I', 'F', '8', '9', 'a'};
  le(b, screenW, 2);
  le(b, screenH, 2);
  b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});          // 2-colour table
  b.insert(b.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0});                 // frame delay
  b.push_back(0x2C);
  for (std::uint32_t v : {x, y, w, h}) le(b, v, 2);
  b.insert(b.end(), {0, 2, 2, 0x4C, 0x01, 0, 0x3B});
  return b;
}

Bytes bmp(std::int32_t w, std::int32_t h) {
  Bytes b{'B', 'M'};
  b.insert(b.end(), 12, 0);  // file size, reserved, pixel offset
  le(b, 40, 4);
  le(b, static_cast<std::uint32_t>(w), 4);
  le(b, static_cast<std::uint32_t>(h), 4);
  le(b, 0x00200001, 4);
  return b;
}

// An icon file holding the given images, each a PNG or a DIB header.
Bytes icon(const std::vector<Bytes>& images) {
  Bytes b{0, 0, 1, 0};
  le(b, static_cast<std::uint32_t>(images.size()), 2);
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const Bytes& image : images) {
    b.insert(b.end(), {0, 0, 0, 0, 1, 0, 32, 0});
    le(b, static_cast<std::uint32_t>(image.size()), 4);
    le(b, offset, 4);
    offset += static_cast<std::uint32_t>(image.size());
  }
  for (const Bytes& image : images) b = b + image;
  return b;
}

Bytes dib(std::uint32_t w, std::uint32_t h) {
  Bytes b;
  le(b, 40, 4);
  le(b, w, 4);
  le(b, h, 4);
  le(b, 0x00200001, 4);
  return b;
}

TEST(PictureSize, HeadersDeclareTheSizeADecoderWouldAllocate) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
  };
  const Bytes oneIcon = icon({png(16, 16)});
  const Case cases[] = {
      {"PNG", png(900, 635), {{900, 635}}},
      {"PNG bomb", png(20000, 20000), {{20000, 20000}}},
      {"PNG without IHDR first", head(png(1, 1), 12) + Bytes(13),
       std::nullopt},
      {"baseline JPEG after APP0 and fill bytes", jpeg(0xC0, 640, 480), {{640, 480}}},
      {"progressive JPEG", jpeg(0xC2, 30000, 20), {{30000, 20}}},
      {"JPEG cut inside its frame header",
       head(jpeg(0xC0, 1, 1), 30), std::nullopt},
      {"JPEG with a segment longer than the file", Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF},
       std::nullopt},
      {"GIF", gif(100, 80, 0, 0, 100, 80), {{100, 80}}},
      {"GIF whose frame reaches past its screen", gif(10, 10, 5, 0, 60000, 60000),
       {{60005, 60000}}},
      {"bottom-up BMP", bmp(320, 200), {{320, 200}}},
      {"top-down BMP", bmp(320, -200), {{320, 200}}},
      {"BMP of negative width", bmp(-5, 5), std::nullopt},
      {"icon of DIBs: the mask halves the height", icon({dib(16, 32), dib(48, 96)}), {{48, 48}}},
      {"icon hiding a PNG bomb", icon({dib(16, 32), png(20000, 20000)}), {{20000, 20000}}},
      {"icon whose image lies past the end", head(oneIcon, oneIcon.size() - 1),
       std::nullopt},
      {"TIFF", Bytes{'I', 'I', 42, 0, 8, 0, 0, 0}, std::nullopt},
      {"no bytes", Bytes{}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PictureSize> size = measurePicture(c.bytes);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_EQ(size->width, c.size->first) << c.what;
      EXPECT_EQ(size->height, c.size->second) << c.what;
    }
  }
}

TEST(PictureSize, ScreenSizedPicturesAreAllowedAndLargerOnesRefused) {
  EXPECT_TRUE(pictureSizeAllowed({900, 635}));
  EXPECT_TRUE(pictureSizeAllowed({7680, 4320}));   // an 8K screen
  EXPECT_TRUE(pictureSizeAllowed({8192, 1024}));
  EXPECT_FALSE(pictureSizeAllowed({8193, 16}));
  EXPECT_FALSE(pictureSizeAllowed({16, 8193}));
  EXPECT_FALSE(pictureSizeAllowed({8000, 8000}));  // each side fits, the area does not
  EXPECT_FALSE(pictureSizeAllowed({0, 100}));
  EXPECT_FALSE(pictureSizeAllowed({20000, 20000}));
}

// The pictures built into the launcher, written by real encoders with every kind of segment.
TEST(PictureSize, BuiltInPicturesMeasureAsTheyAre) {
  const struct {
    const char* file;
    std::uint32_t width, height;
  } files[] = {
      {"default_background.jpg", 900, 635}, {"button_face.png", 126, 32},
      {"default_program_icon.ico", 48, 48}, {"menu_icon.ico", 16, 16},
      {"weather/x.png", 100, 100},
  };
  for (const auto& f : files) {
    std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/assets/generated/" + f.file,
                     std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << f.file;
    const std::optional<PictureSize> size = measurePicture(bytes);
    ASSERT_TRUE(size) << f.file;
    EXPECT_EQ(size->width, f.width) << f.file;
    EXPECT_EQ(size->height, f.height) << f.file;
  }
}

}  // namespace
}  // namespace tavo
