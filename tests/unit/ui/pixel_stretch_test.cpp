#include "ui/pixel_stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tavo {
namespace {

constexpr std::uint32_t Untouched = 0xEEEEEEEE;

// A 4 x 4 source whose pixel at (x, y) is 10 * y + x + 1, so each names its place.
std::vector<std::uint32_t> numbered() {
  std::vector<std::uint32_t> pixels;
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) pixels.push_back(10 * y + x + 1);
  }
  return pixels;
}

TEST(PixelStretch, EachTargetPixelTakesTheSourcePixelUnderItsCentre) {
  struct Case {
    const char* name;
    Rect from, to;
    std::vector<std::uint32_t> expected;  // the 4 x 4 target afterwards
  };
  const std::uint32_t U = Untouched;
  const Case cases[] = {
      {"same size copies", {0, 0, 4, 4}, {0, 0, 4, 4},
       {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}},
      {"halved into the middle, the rest untouched", {0, 0, 4, 4}, {1, 1, 2, 2},
       {U, U, U, U, U, 12, 14, U, U, 32, 34, U, U, U, U, U}},
      {"the middle doubled over all", {1, 1, 2, 2}, {0, 0, 4, 4},
       {12, 12, 13, 13, 12, 12, 13, 13, 22, 22, 23, 23, 22, 22, 23, 23}},
      {"a target part past the edge draws only what lies inside", {0, 0, 4, 4}, {2, 2, 4, 4},
       {U, U, U, U, U, U, U, U, U, U, 1, 2, U, U, 11, 12}},
      {"one pixel wide and high", {0, 0, 4, 4}, {3, 0, 1, 1},
       {U, U, U, 23, U, U, U, U, U, U, U, U, U, U, U, U}},
      {"a source part past the source draws nothing", {2, 2, 4, 4}, {0, 0, 4, 4},
       std::vector<std::uint32_t>(16, U)},
      {"an empty target part draws nothing", {0, 0, 4, 4}, {1, 1, 0, 3},
       std::vector<std::uint32_t>(16, U)},
  };
  const std::vector<std::uint32_t> source = numbered();
  for (const Case& c : cases) {
    std::vector<std::uint32_t> target(16, Untouched);
    stretchNearest({source, {4, 4}}, c.from, {target, {4, 4}}, c.to);
    EXPECT_EQ(target, c.expected) << c.name;
  }
}

TEST(PixelStretch, PicturesShorterThanTheirSizesSayAreNotTouched) {
  const std::vector<std::uint32_t> source = numbered();
  std::vector<std::uint32_t> target(15, Untouched);
  stretchNearest({source, {4, 4}}, {0, 0, 4, 4}, {target, {4, 4}}, {0, 0, 4, 4});
  clearPixels({target, {4, 4}}, {0, 0, 4, 4});
  EXPECT_EQ(target, std::vector<std::uint32_t>(15, Untouched));
  std::vector<std::uint32_t> whole(16, Untouched);
  stretchNearest({std::span(source).first(15), {4, 4}}, {0, 0, 4, 4}, {whole, {4, 4}},
                 {0, 0, 4, 4});
  EXPECT_EQ(whole, std::vector<std::uint32_t>(16, Untouched));
}

TEST(PixelStretch, ClearingTouchesOnlyThePartInsideTheTarget) {
  std::vector<std::uint32_t> target = numbered();
  clearPixels({target, {4, 4}}, {-1, 3, 3, 5});
  EXPECT_EQ(target, (std::vector<std::uint32_t>{1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 0,
                                                 0, 33, 34}));
}

}  // namespace
}  // namespace tavo
