// A host on a screen of another dpi: the window moved there is laid out again, its elements
// stay in 96-dpi pixels and land on the screen's pixels scaled, and the pointer's messages
// reach the element drawn under them.
#include <gtest/gtest.h>

#include "test_window.h"
#include "text/gb18030.h"
#include "ui/caption_buttons.h"
#include "ui/toolkit_services.h"
#include "ui/ui_button.h"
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
