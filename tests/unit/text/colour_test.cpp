#include "text/colour.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(Colour, ColourArgb) {
  struct Row {
    std::uint32_t bgr;
    int alpha;
    bool alphaGiven;
    std::uint32_t argb;
  };
  const Row rows[] = {
      {0xFF8800, 220, true, 0xDC0088FF},  // red 00, green 88, blue FF
      {0xC0C0C0, 100, true, 0x64C0C0C0},
      {0xC0C0C0, 100, false, 0xFEC0C0C0},  // an alpha not given counts for nothing
      {0x000000, 255, true, 0xFE000000},   // 255 becomes 254
      {0xFFFFFF, 0, true, 0x00FFFFFF},
      {0x0000FF, 128, true, 0x80FF0000},   // pure red
      {0x123456, 1, true, 0x01563412},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ColourArgb(r.bgr, r.alpha, r.alphaGiven), r.argb) << std::hex << r.bgr;
  }
  EXPECT_EQ(ColourArgb(0xC0C0C0), 0xFEC0C0C0u);
  EXPECT_EQ(ColourArgb(0xC0C0C0, 100), 0x64C0C0C0u);
  EXPECT_EQ(ColourArgb(0x000000, 255), 0xFE000000u);
}

}  // namespace
}  // namespace tavo
