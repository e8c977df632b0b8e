// A host on a screen of another dpi: the window moved there is laid out again, its elements
// stay in 96-dpi pixels and land on the screen's pixels scaled, and the pointer's messages
// reach the element drawn under them.
#include <gtest/gtest.h>

#include "test_window.h"
#include "text/gb18030.h"
#include "ui/caption_buttons.h"
#include "ui/toolkit_services.h"
#include "ui/ui_button.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_label.h"
#include "ui/ui_panel.h"

namespace tavo {
namespace {

using namespace test;

constexpr UINT DpiChanged = 0x02E0;

// What the system sends a per-monitor aware window dragged onto a screen of `dpi`.
void moveToScreenOf(HWND window, int dpi, Size suggested) {
  RECT r{40, 30, 40 + suggested.width, 30 + suggested.height};
  SendMessageW(window, DpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
}

TEST(HostScale, AWindowMovedToAnotherDpiDrawsAndHitTestsAtThatScale) {
  struct Case {
    int dpi;
    Size window;     // the suggested size: 900 x 635 at the scale
    int panelLeft;   // device column of the panel's logical x = 100
    int panelRight;  // first device column past its logical right = 140
  };
  const Case cases[] = {{144, {1350, 952}, 150, 210}, {192, {1800, 1270}, 200, 280}, {96, {900, 635}, 100, 140}};
  for (const Case& c : cases) {
    TestWindow window;
    UiHost host;
    HostOptions options = whiteHost();
    options.captionStyle = CaptionClose;
    host.bind(window, options);
    UiPanel panel;
    panel.create(window, {100, 200, 40, 30}, {}, {.background = 0xFF0000FF, .frame = 0});
    UiButton button;
    button.create(window, {300, 200, 100, 24});
    int clicks = 0;
    button.bindClick([&] { ++clicks; });

    moveToScreenOf(window, c.dpi, c.window);
    EXPECT_EQ(host.scale().dpi, c.dpi);
    EXPECT_EQ(host.surface().size().width, c.window.width) << c.dpi;
    EXPECT_EQ(host.surface().size().height, c.window.height) << c.dpi;
    EXPECT_EQ(host.tree().clientSize().width, 900) << c.dpi;
    EXPECT_EQ(host.tree().clientSize().height, 635) << c.dpi;
    // The caption buttons keep their place in layout pixels.
    ASSERT_FALSE(host.captionButtons().empty());
    EXPECT_EQ(host.captionButtons()[0]->rect(), captionButtonPlaces(host.captionStyle(), 900)[0].rect);

    host.paintAll();
    const int y = host.scale().toDevice(215);
    EXPECT_EQ(pixelAt(host, {c.panelLeft, y}), 0xFF0000FFu) << c.dpi;
    EXPECT_EQ(pixelAt(host, {c.panelRight - 1, y}), 0xFF0000FFu) << c.dpi;
    EXPECT_EQ(pixelAt(host, {c.panelLeft - 1, y}), 0xFFFFFFFFu) << c.dpi;
    EXPECT_EQ(pixelAt(host, {c.panelRight, y}), 0xFFFFFFFFu) << c.dpi;

    // A click lands on the button where it is drawn, not where its layout pixels would be.
    const Rect drawn = host.scale().toDevice(button.rect());
    leftClick(window, {drawn.x + 2, drawn.y + 2});
    leftClick(window, {drawn.right() - 1, drawn.bottom() - 1});
    EXPECT_EQ(clicks, 2) << c.dpi;
    leftClick(window, {drawn.x - 1, drawn.y + 2});
    leftClick(window, {drawn.right(), drawn.y + 2});
    EXPECT_EQ(clicks, 2) << c.dpi;
  }
}

// A 24-bit bitmap file of a side × side checkerboard of black and white single pixels, black at
// the top left.
PictureBytes checkerboardBitmap(int side) {
  static std::vector<std::uint8_t> file;
  const int stride = (side * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + std::uint32_t(stride) * side;
  file.assign(size, 0);
  auto put32 = [](std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(&file[2], size);
  put32(&file[10], 54);
  put32(&file[14], 40);
  put32(&file[18], side);
  put32(&file[22], side);
  file[26] = 1;
  file[28] = 24;
  for (int y = 0; y < side; ++y) {
    std::uint8_t* row = &file[54 + std::size_t(stride) * (side - 1 - y)];  // bottom to top
    for (int x = 0; x < side; ++x) std::fill_n(row + 3 * x, 3, (x + y) % 2 ? 0xFF : 0x00);
  }
  return {file.data(), file.size()};
}

// On a screen of 150% the grid's 40-pixel icons cover 60 screen pixels; a picture made 60
// pixels square is copied there pixel for pixel, not resampled on the way (which would turn a
// checkerboard of single pixels grey).
TEST(HostScale, AnIconPictureOfTheDrawnSizeIsCopiedUnresampled) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiIconList grid;
  grid.create(window, {101, 101, 200, 200}, {.cell = {80, 80}, .frameStyle = 0});
  grid.setIconSize(40);
  grid.appendItem("", checkerboardBitmap(60));
  moveToScreenOf(window, 144, {1350, 952});
  host.paintAll();
  // The icon is where the cell's pixels are not white.
  const Rect cell = host.scale().toDevice(Rect{101, 101, 80, 80});
  Rect found{};
  bool any = false;
  for (int y = cell.y; y < cell.bottom(); ++y) {
    for (int x = cell.x; x < cell.right(); ++x) {
      if (pixelAt(host, {x, y}) == 0xFFFFFFFFu) continue;
      if (!any) found = {x, y, 1, 1};
      found = {std::min(found.x, x), std::min(found.y, y),
               std::max(found.right(), x + 1) - std::min(found.x, x),
               std::max(found.bottom(), y + 1) - std::min(found.y, y)};
      any = true;
    }
  }
  ASSERT_TRUE(any);
  EXPECT_EQ(found.width, 60);
  EXPECT_EQ(found.height, 60);
  int wrong = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const std::uint32_t expected = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
      wrong += pixelAt(host, {found.x + x, found.y + y}) != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Elements place carets and line ends by measured widths: a line measured on this screen ends
// where its glyphs are drawn, at whatever scale the screen has (on a 144-dpi screen the glyphs
// fitted to the finer grid are wider than their 96-dpi widths scaled).
TEST(HostScale, MeasuredTextEndsWhereItsGlyphsAreDrawn) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  const std::string text = "WWWWWWWWWWiiiiiiiiii mmmmmmmm 1234567890 abcdefghijklmnopqrstuvwxyz";
  const int width = measureText(gbToUtf16(text), FontSpec{}).width;
  UiLabel label;
  label.create(window, {20, 20, width + 40, 20}, text);  // room past the measured end
  host.paintAll();
  const Rect drawn = host.scale().toDevice(label.rect());
  int lastInk = -1;
  for (int x = drawn.x; x < drawn.right(); ++x) {
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
      if (red(pixelAt(host, {x, y})) < 160) lastInk = x;
    }
  }
  const int measuredEnd = host.scale().toDevice(20 + width);
  EXPECT_LE(lastInk, measuredEnd) << host.scale().dpi;
  EXPECT_GE(lastInk, measuredEnd - host.scale().toDevice(4)) << host.scale().dpi;
}

}  // namespace
}  // namespace tavo
