// The frames of the scaling effects: the window's picture drawn smaller about the centre with
// nothing around it, or its middle enlarged over all of it, whatever frame came before.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/win32/effect_player.h"

namespace tavo::win32 {
namespace {

constexpr Size Window{40, 20};

// A finished picture whose every pixel is opaque and names its place, and a clear scratch.
class EffectFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(finished.resize(Window));
    ASSERT_TRUE(scratch.surface.resize(Window));
    for (int y = 0; y < Window.height; ++y) {
      for (int x = 0; x < Window.width; ++x) {
        finished.pixels()[y * Window.width + x] = 0xFF000000u | std::uint32_t(y << 8 | x);
      }
    }
  }

  LayeredSurface finished;
  EffectScratch scratch;
};

// The part of the frame that is not clear.
Rect drawnPart(const LayeredSurface& frame) {
  Rect part;
  for (int y = 0; y < Window.height; ++y) {
    for (int x = 0; x < Window.width; ++x) {
      if (frame.pixels()[y * Window.width + x] == 0) continue;
      part = boundingUnion(part, Rect{x, y, 1, 1});
    }
  }
  return part;
}

std::uint32_t at(const LayeredSurface& frame, int x, int y) {
  return frame.pixels()[y * Window.width + x];
}

EffectFrame scaled(double scale) {
  EffectFrame frame;
  frame.scale = scale;
  frame.alpha = 200;
  return frame;
}

TEST_F(EffectFrames, AShrunkFrameIsThePictureSmallerAboutTheCentreWithNothingAround) {
  // Growing as the opening does, then shrinking as a closing does: each frame shows only its own
  // part, whatever the frame before it drew.
  struct Step {
    double scale;
    Rect part;
  };
  const Step steps[] = {{0.1, {18, 9, 4, 2}}, {0.5, {10, 5, 20, 10}}, {0.9, {2, 1, 36, 18}},
                        {0.5, {10, 5, 20, 10}}, {0.1, {18, 9, 4, 2}}, {0.0, {}}};
  for (const Step& step : steps) {
    const ComposedFrame frame = composeFrame(finished, scratch, EffectMotion::Scale, scaled(step.scale));
    ASSERT_EQ(frame.surface, &scratch.surface);
    EXPECT_EQ(frame.alpha, 200);
    EXPECT_EQ(drawnPart(scratch.surface), step.part) << "at " << step.scale;
  }
  // Half size: the corners of the picture at the corners of the part.
  composeFrame(finished, scratch, EffectMotion::Scale, scaled(0.5));
  EXPECT_EQ(at(scratch.surface, 10, 5), 0xFF000000u | (1 << 8 | 1));
  EXPECT_EQ(at(scratch.surface, 29, 14), 0xFF000000u | (19 << 8 | 39));
}

TEST_F(EffectFrames, AZoomedFrameIsTheMiddleEnlargedOverAll) {
  composeFrame(finished, scratch, EffectMotion::Scale, scaled(0.5));
  composeFrame(finished, scratch, EffectMotion::Scale, scaled(2.0));
  EXPECT_EQ(drawnPart(scratch.surface), (Rect{0, 0, Window.width, Window.height}));
  EXPECT_EQ(at(scratch.surface, 0, 0), 0xFF000000u | (5 << 8 | 10));
  EXPECT_EQ(at(scratch.surface, 39, 19), 0xFF000000u | (14 << 8 | 29));
  // Full size shows the finished picture itself.
  EXPECT_EQ(composeFrame(finished, scratch, EffectMotion::Scale, scaled(1.0)).surface, &finished);
}

}  // namespace
}  // namespace tavo::win32
