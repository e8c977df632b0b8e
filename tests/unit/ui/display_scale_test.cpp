// Conversions between 96-dpi layout pixels and a screen's pixels.
#include <gtest/gtest.h>

#include "ui/display_scale.h"

namespace tavo {
namespace {

TEST(DisplayScale, WindowSizesAndPointsAtTheCommonScreenScales) {
  struct Case {
    int dpi;
    Size window;         // the main window's 900 x 635
    Point pointer;       // device pixel (1349, 951), the window's last
    Point pointerBack;   // its logical pixel
    Point negative;      // device (-1, -3): a captured pointer left of and above the window
  };
  const Case cases[] = {
      {96, {900, 635}, {1349, 951}, {1349, 951}, {-1, -3}},
      {120, {1125, 793}, {1349, 951}, {1079, 760}, {-1, -3}},
      {144, {1350, 952}, {1349, 951}, {899, 634}, {-1, -2}},
      {192, {1800, 1270}, {1349, 951}, {674, 475}, {-1, -2}},
  };
  for (const Case& c : cases) {
    DisplayScale scale = scaleOfDpi(c.dpi);
    Size device = scale.toDevice(Size{900, 635});
    EXPECT_EQ(device.width, c.window.width) << c.dpi;
    EXPECT_EQ(device.height, c.window.height) << c.dpi;
    // The window's logical size is the layout's again, however its device size was rounded.
    Size back = scale.toLogical(device);
    EXPECT_EQ(back.width, 900) << c.dpi;
    EXPECT_EQ(back.height, 635) << c.dpi;
    Point p = scale.toLogical(c.pointer);
    EXPECT_EQ(p.x, c.pointerBack.x) << c.dpi;
    EXPECT_EQ(p.y, c.pointerBack.y) << c.dpi;
    Point n = scale.toLogical(Point{-1, -3});
    EXPECT_EQ(n.x, c.negative.x) << c.dpi;
    EXPECT_EQ(n.y, c.negative.y) << c.dpi;
  }
}

TEST(DisplayScale, NeighbouringRectanglesStayNeighboursAndCoversHoldTheirRectangle) {
  for (int dpi : {96, 120, 144, 168, 192, 240}) {
    DisplayScale scale = scaleOfDpi(dpi);
    for (int x = -7; x < 40; ++x) {
      Rect a{x, 3, 5, 7}, b{x + 5, 3, 9, 7};
      Rect da = scale.toDevice(a), db = scale.toDevice(b);
      EXPECT_EQ(da.right(), db.x) << dpi << " at " << x;
      // The cover on the device holds every device pixel whose logical pixel is in the rectangle.
      Rect cover = scale.coverOnDevice(a);
      for (int d = cover.x - 3; d < cover.right() + 3; ++d) {
        bool inside = scale.toLogical(d) >= a.x && scale.toLogical(d) < a.right();
        if (inside) {
          EXPECT_TRUE(d >= cover.x && d < cover.right()) << dpi << " pixel " << d;
        }
      }
      // The logical cover of a device rectangle holds the logical pixel of each of its pixels.
      Rect device{x, 0, 3, 1};
      Rect logical = scale.coverInLogical(device);
      for (int d = device.x; d < device.right(); ++d) {
        int l = scale.toLogical(d);
        EXPECT_TRUE(l >= logical.x && l < logical.right()) << dpi << " pixel " << d;
      }
    }
  }
}

TEST(DisplayScale, NinetySixDotsAndNoAnswerChangeNothing) {
  for (int dpi : {96, 0, -5}) {
    DisplayScale scale = scaleOfDpi(dpi);
    EXPECT_TRUE(scale.identity()) << dpi;
    Rect r{-13, 7, 901, 2};
    EXPECT_EQ(scale.toDevice(r), r);
    EXPECT_EQ(scale.coverOnDevice(r), r);
    EXPECT_EQ(scale.coverInLogical(r), r);
  }
}

}  // namespace
}  // namespace tavo
