// What a host draws: pixels of its surface that show highlight colours, opacity, caption buttons,
// pictures and the background, and which repaints happen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_panel.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_picture.h"

namespace tavo {
namespace {

using namespace test;

// The launcher's grid on a white host.
struct GridHost {
  TestWindow window;
  UiHost host;
  UiIconList grid;

  explicit GridHost(int items) {
    host.bind(window, whiteHost());
    grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
    grid.setIconSize(40);
    grid.setHighlightColour(0xDC0088FF);  // what ColourArgb(0xFF8800, 220) gives
    for (int i = 1; i <= items; ++i) grid.appendItem("程序" + std::to_string(i), DefaultProgramIcon, i);
    host.paintAll();
  }
  // A point of cell `index` that the icon and caption leave free: the fill shows there.
  Point freeSpot(int index) {
    Rect cell = grid.cellRect(index);
    return {cell.x + 6, cell.y + 40};
  }
};

// White under RGB(255,136,0) at `a`.
void expectOrangeOverWhite(std::uint32_t pixel, int a) {
  EXPECT_EQ(red(pixel), 255);
  EXPECT_NEAR(green(pixel), 255 - (255 - 136) * a / 255, 2) << "alpha " << a;
  EXPECT_NEAR(blue(pixel), 255 - 255 * a / 255, 2) << "alpha " << a;
}

TEST(HostDrawing, PointedCellIsOrangeWithCellAndFullRepaintAlphas) {
  GridHost h(30);
  Point spot = h.freeSpot(12);
  EXPECT_EQ(pixelAt(h.host, spot), 0xFFFFFFFFu);

  mouseMove(h.window, spot);
  ASSERT_TRUE(h.host.paintPending());
  expectOrangeOverWhite(pixelAt(h.host, spot), 130);

  leftDown(h.window, spot);
  h.host.paintPending();
  // Pressed: a stronger fill, and the contents shift by one pixel.
  expectOrangeOverWhite(pixelAt(h.host, spot), 170);
  leftUp(h.window, {5, 5});

  h.host.paintAll();
  expectOrangeOverWhite(pixelAt(h.host, spot), 90);
  // The neighbouring cell is not highlighted.
  EXPECT_EQ(pixelAt(h.host, h.freeSpot(13)), 0xFFFFFFFFu);
}

TEST(HostDrawing, MovingWithinTheGridRepaintsOnlyThePointedCells) {
  GridHost h(100);
  mouseMove(h.window, h.freeSpot(1));
  h.host.paintPending();
  long long rects = h.host.paintedRects();
  long long pixels = h.host.paintedPixels();
  mouseMove(h.window, h.freeSpot(2));
  h.host.paintPending();
  EXPECT_EQ(h.host.paintedRects() - rects, 2);  // the old cell and the new one
  EXPECT_EQ(h.host.paintedPixels() - pixels, 2 * 80 * 80);
  mouseMove(h.window, {h.freeSpot(2).x + 3, h.freeSpot(2).y});
  EXPECT_FALSE(h.host.paintPending());  // same cell: nothing to repaint
  expectOrangeOverWhite(pixelAt(h.host, h.freeSpot(2)), 130);
  EXPECT_EQ(pixelAt(h.host, h.freeSpot(1)), 0xFFFFFFFFu);
}

TEST(HostDrawing, LabelGivenItsOwnTextIsNotRepainted) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiLabel label;
  label.create(window, {730, 608, 160, 20});
  label.setText("2026-12-17 12:00:00");
  host.paintAll();
  long long before = host.paintedRects();
  label.setText("2026-12-17 12:00:00");
  EXPECT_FALSE(host.paintPending());
  EXPECT_EQ(host.paintedRects(), before);
  label.setText("2026-12-17 12:00:01");
  EXPECT_TRUE(host.paintPending());
  EXPECT_EQ(host.paintedRects(), before + 1);
}

TEST(HostDrawing, WindowAndElementOpacityAreApplied) {
  TestWindow window;
  UiHost host;
  HostOptions options = whiteHost();
  options.opacity = 220;
  host.bind(window, options);
  UiPanel panel;
  panel.create(window, {100, 100, 200, 100}, {}, {.background = 0xFF000000, .frame = 0xFF000000});
  panel.setOpacity(100);
  host.paintAll();
  // The background carries the window's opacity as its alpha (premultiplied white).
  EXPECT_EQ(pixelAt(host, {20, 300}), 0xDCDCDCDCu);
  // Black at element opacity 100 over it: alpha 220 + 100 * (1 - 220/255), colour 220 * 155/255.
  std::uint32_t mixed = pixelAt(host, {150, 150});
  EXPECT_NEAR(alpha(mixed), 220 + 100 * 35 / 255, 2);
  EXPECT_NEAR(red(mixed), 220 * 155 / 255, 2);
  EXPECT_EQ(red(mixed), blue(mixed));
}

TEST(HostDrawing, RoundedCornersAreTransparent) {
  TestWindow window;
  UiHost host;
  HostOptions options = whiteHost();
  options.cornerRadius = 7;
  host.bind(window, options);
  host.paintAll();
  EXPECT_EQ(alpha(pixelAt(host, {0, 0})), 0);
  EXPECT_EQ(alpha(pixelAt(host, {899, 634})), 0);
  EXPECT_EQ(pixelAt(host, {10, 10}), 0xFFFFFFFFu);
}

TEST(HostDrawing, CaptionButtonsStandAtTheirPlaces) {
  TestWindow window;
  UiHost host;
  HostOptions options = whiteHost();
  options.captionStyle = CaptionDerive | CaptionExtra32 | CaptionExtra64;
  host.bind(window, options);
  host.paintAll();
  EXPECT_EQ(host.captionStyle(), 1024u + 512 + 1 + 2 + 4 + 8 + 16 + 32 + 64);
  std::vector<Rect> places;
  for (const auto& button : host.captionButtons()) places.push_back(button->rect());
  EXPECT_EQ(places, (std::vector<Rect>{{849, 7, 39, 19}, {821, 7, 28, 19}, {793, 7, 28, 19},
                                       {765, 7, 28, 19}, {737, 7, 28, 19}}));
  // Each button draws its picture inside its place; the white background shows around them.
  auto drawnIn = [&](Rect r) {
    int changed = 0;
    for (int y = r.y; y < r.bottom(); ++y) {
      for (int x = r.x; x < r.right(); ++x) changed += pixelAt(host, {x, y}) != 0xFFFFFFFFu;
    }
    return changed;
  };
  for (Rect r : places) EXPECT_GT(drawnIn(r), 20) << r.x;
  EXPECT_EQ(drawnIn({700, 7, 30, 19}), 0);
  EXPECT_EQ(drawnIn({889, 7, 11, 19}), 0);
}

TEST(HostDrawing, CaptionButtonsAct) {
  TestWindow window;
  UiHost host;
  HostOptions options = whiteHost();
  options.captionStyle = CaptionDerive;
  host.bind(window, options);
  host.show();
  auto centreOf = [&](int button) {
    Rect r = host.captionButtons()[button]->rect();
    return Point{r.x + r.width / 2, r.y + r.height / 2};
  };
  ASSERT_EQ(host.captionButtons()[1]->kind(), unsigned(CaptionMaximise));
  leftClick(window, centreOf(1));
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(host.captionButtons()[1]->stripCell(), 2);  // shows "restore" now
  leftClick(window, centreOf(1));
  EXPECT_FALSE(IsZoomed(window));
  leftClick(window, centreOf(2));  // minimise
  EXPECT_TRUE(IsIconic(window));
  ShowWindow(window, SW_RESTORE);
  leftClick(window, centreOf(0));  // close: a posted request, then hidden and destroyed
  pump(50);
  EXPECT_FALSE(IsWindow(window));
}

TEST(HostDrawing, BackgroundSourceLendsItsPicture) {
  TestWindow mainWindow;
  UiHost mainHost;
  HostOptions options;
  options.background = DefaultBackground;
  options.captionStyle = 0;
  options.cornerRadius = 0;
  mainHost.bind(mainWindow, options);
  TestWindow dialog({400, 160});
  UiHost dialogHost;
  HostOptions dialogOptions;
  dialogOptions.backgroundSource = mainWindow;
  dialogOptions.captionStyle = CaptionClose;
  dialogHost.bind(dialog, dialogOptions);
  EXPECT_EQ(dialogHost.look().picture, mainHost.look().picture);
  EXPECT_EQ(dialogHost.look().colour, mainHost.look().colour);
  // The average of the sky picture is a light blue.
  std::uint32_t average = mainHost.look().colour;
  EXPECT_GT(blue(average), red(average));
}

TEST(HostDrawing, UndecodablePictureDrawsNothing) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  const std::uint8_t notAPicture[] = {'M', 'Z', 0x90, 0, 3, 0, 0, 0};
  UiImage image;
  image.create(window, {100, 100, 50, 50}, notAPicture);
  host.paintAll();
  EXPECT_TRUE(image.bound());
  EXPECT_EQ(pixelAt(host, {120, 120}), 0xFFFFFFFFu);
}

// An animated GIF of 1 x 1 frames, 100 ms each: `red` red ones, then `blue` blue ones.
std::vector<std::uint8_t> animatedGif(int red, int blue) {
  std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
                                   0xFF, 0, 0, 0, 0, 0xFF};
  for (int i = 0; i < red + blue; ++i) {
    const std::uint8_t code = i < red ? 0x44 : 0x4C;  // colour 0 or 1, as LZW codes
    const std::uint8_t frame[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0,
                                  0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
                                  2, 2, code, 1, 0};
    gif.insert(gif.end(), std::begin(frame), std::end(frame));
  }
  gif.push_back(0x3B);
  return gif;
}

std::vector<std::uint8_t> twoFrameGif() { return animatedGif(1, 1); }

TEST(HostDrawing, AnimatedPicturePlaysItsFrames) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiImage still;
  still.create(window, {0, 300, 48, 48}, ProgramIcon);
  EXPECT_FALSE(host.animationTimerRunning());  // nothing animates: no timer
  std::vector<std::uint8_t> gif = twoFrameGif();
  auto image = std::make_unique<UiImage>();
  image->create(window, {710, 12, 100, 100}, gif);
  EXPECT_FALSE(host.animationTimerRunning());  // nothing plays on a hidden window
  host.show();
  EXPECT_TRUE(host.animationTimerRunning());
  host.paintAll();
  std::uint32_t first = pixelAt(host, {760, 60});
  EXPECT_EQ(first, 0xFFFF0000u);
  bool sawBlue = false;
  for (int i = 0; i < 30 && !sawBlue; ++i) {
    pump(20);
    sawBlue = pixelAt(host, {760, 60}) == 0xFF0000FFu;
  }
  EXPECT_TRUE(sawBlue);
  ShowWindow(window, SW_HIDE);
  EXPECT_FALSE(host.animationTimerRunning());
  ShowWindow(window, SW_SHOWNA);
  EXPECT_TRUE(host.animationTimerRunning());
  image.reset();
  pump(60);
  EXPECT_FALSE(host.animationTimerRunning());
}

// Each frame of an animation becomes a picture of its own, so frames are bounded by their count
// as well as by their pixels: of 1,000 red frames and 500 blue ones, the red ones are kept.
TEST(HostDrawing, AnAnimationKeepsAtMostItsFirstThousandFrames) {
  ensureToolkit();
  const auto picture =
      std::dynamic_pointer_cast<win32::GdiplusPicture>(decodePicture(animatedGif(1000, 500)));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->frameCount(), 1000);
  Gdiplus::Color colour;
  ASSERT_EQ(picture->frame(999)->GetPixel(0, 0, &colour), Gdiplus::Ok);
  EXPECT_EQ(colour.GetValue(), 0xFFFF0000u);
}

// Pixels of a part of the surface that differ between two captures of it.
std::vector<std::uint32_t> capture(const UiHost& host, Rect r) {
  std::vector<std::uint32_t> pixels;
  for (int y = r.y; y < r.bottom(); ++y) {
    for (int x = r.x; x < r.right(); ++x) pixels.push_back(pixelAt(host, {x, y}));
  }
  return pixels;
}

TEST(HostDrawing, AHiddenWindowIsNotDrawnAndShowsItsChangesInItsFirstFrame) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiLabel clock;
  const Rect place{730, 608, 160, 20};
  clock.create(window, place);
  clock.setText("2026年12月17日9时0分1秒");
  host.show();
  pump(50);
  const std::vector<std::uint32_t> shownBefore = capture(host, place);

  ShowWindow(window, SW_HIDE);
  const long long presents = host.presents(), rects = host.paintedRects();
  clock.setText("2026年12月17日9时0分2秒");
  pump(120);  // a shown window would have been repainted several frames ago
  EXPECT_EQ(host.presents(), presents);
  EXPECT_EQ(host.paintedRects(), rects);
  EXPECT_FALSE(host.paintScheduled());
  EXPECT_EQ(capture(host, place), shownBefore);

  // By the time the window is visible, the change is drawn and shown, in one repaint of it.
  ShowWindow(window, SW_SHOWNA);
  EXPECT_EQ(host.presents(), presents + 1);
  EXPECT_EQ(host.paintedRects(), rects + 1);
  EXPECT_NE(capture(host, place), shownBefore);
  pump(50);
  EXPECT_EQ(host.presents(), presents + 1);  // and nothing was left for later
}

// A repaint that a message asks for is drawn in that message and shown by a message of its own:
// what the window was sent while it drew does not wait for the layered update as well.
TEST(HostDrawing, ARepaintByMessageIsShownByTheNextMessage) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiLabel label;
  label.create(window, {30, 30, 160, 20});
  label.setText("一");
  host.show();
  pump(50);
  const long long presents = host.presents(), rects = host.paintedRects();
  label.setText("二");
  MSG message;
  for (int waited = 0; host.paintedRects() == rects && waited < 500; ++waited) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    } else {
      Sleep(1);
    }
  }
  ASSERT_GT(host.paintedRects(), rects);
  EXPECT_EQ(host.presents(), presents) << "drawn, and not shown in the same message";
  EXPECT_TRUE(host.paintScheduled());
  pump(20);
  EXPECT_EQ(host.presents(), presents + 1);
  EXPECT_FALSE(host.paintScheduled());
}

TEST(HostDrawing, FontFamiliesFallBackToTheDefault) {
  ensureToolkit();
  win32::FontCache& fonts = win32::fontCache();
  EXPECT_FALSE(fonts.defaultFamily().empty());
  EXPECT_EQ(fonts.familyOf({"禹卫硬笔常规体", 40, 0}), fonts.defaultFamily());
  EXPECT_EQ(fonts.familyOf({}), fonts.defaultFamily());
  // The default font is "宋体" where it is installed (the test prefix maps it).
  EXPECT_EQ(fonts.defaultFamily(), win32::gbToWide("宋体"));
}

}  // namespace
}  // namespace tavo
