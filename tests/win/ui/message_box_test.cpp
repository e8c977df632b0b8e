// The message box: its result codes, its size for long texts, and the loop that drops input
// meant for other windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "text/gb18030.h"
#include "ui/toolkit_services.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_message_box.h"
#include "ui/win32/window_dpi.h"

namespace tavo {
namespace {

using namespace test;

const wchar_t* const BoxTitle = L"提示：";

// The box's host, found while the box runs.
UiHost* openBox() {
  HWND box = findThreadWindow(BoxTitle);
  return box ? UiHost::of(box) : nullptr;
}

Point centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The program's message boxes: owner, text, set 1, error icon, the default background,
// opacity 220, opening effect 2 and closing effect 7.
MessageBoxOptions programBox(const char* text) {
  MessageBoxOptions options;
  options.text = text;
  options.buttonSet = 1;
  options.icon = 16;
  options.background = DefaultBackground;
  options.opacity = 220;
  options.openingEffect = 2;
  options.closingEffect = 7;
  return options;
}

TEST(UiMessageBoxTest, ClosedByItsCloseButtonReturnsOne) {
  ensureToolkit();
  bool clicked = false;
  afterDelay(50, [&] {
    UiHost* host = openBox();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->captionButtons().empty());
    const auto& close = host->captionButtons().front();
    EXPECT_EQ(close->kind(), unsigned(CaptionClose));
    leftClick(host->window(), centre(close->rect()));
    clicked = true;
  });
  EXPECT_EQ(UiMessageBox::show(programBox("路径不存在")), 1);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(findThreadWindow(BoxTitle), nullptr);
}

TEST(UiMessageBoxTest, EachButtonReturnsItsCode) {
  ensureToolkit();
  struct Case {
    int set;
    int button;  // 0-based from the right
    int code;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 3}, {2, 2, 2}, {3, 1, 6}, {4, 1, 5}, {5, 0, 1}};
  for (const Case& c : cases) {
    MessageBoxOptions options = programBox("您还没有输入内容呢");
    options.buttonSet = c.set;
    afterDelay(30, [&] {
      UiHost* host = openBox();
      ASSERT_NE(host, nullptr);
      // Buttons are the box's elements after the caption buttons, the icon and the text.
      std::vector<UiButton*> buttons;
      for (Element* e : host->tree().elements()) {
        if (auto* b = dynamic_cast<UiButton*>(e)) buttons.push_back(b);
      }
      ASSERT_GT(buttons.size(), std::size_t(c.button));
      Rect r = buttons[c.button]->rect();
      Size box = host->surface().size();
      EXPECT_EQ(r, (Rect{box.width - 75 * (c.button + 1) - 8, box.height - 35, 70, 26}));
      leftClick(host->window(), centre(r));
    });
    EXPECT_EQ(UiMessageBox::show(options), c.code) << "set " << c.set << " button " << c.button;
  }
}

TEST(UiMessageBoxTest, EnterPressesTheButtonThatFirstHasTheFocus) {
  ensureToolkit();
  MessageBoxOptions options = programBox("x");
  options.buttonSet = 3;
  options.firstButton = 2;  // "否(&N)"
  afterDelay(30, [] { key(openBox()->window(), VK_RETURN); });
  EXPECT_EQ(UiMessageBox::show(options), 6);
}

TEST(UiMessageBoxTest, TextWiderThanTheAreaWidensTheBoxByExactlyTheDifference) {
  ensureToolkit();
  std::string text(120, 'W');
  // Measured as the box's screen draws it.
  const int measured =
      win32::measureTextAt(gbToUtf16(text), FontSpec{}, win32::scaleForNewWindow(nullptr)).width;
  ASSERT_GT(measured, 200);
  int width = 0, height = 0;
  DisplayScale scale;
  afterDelay(30, [&] {
    HWND box = findThreadWindow(BoxTitle);
    RECT r;
    GetWindowRect(box, &r);
    width = r.right - r.left;
    height = r.bottom - r.top;
    scale = UiHost::of(box)->scale();
    PostMessageW(box, WM_CLOSE, 0, 0);
  });
  MessageBoxOptions options = programBox(text.c_str());
  UiMessageBox::show(options);
  // In layout pixels; the window has them at its screen's scale.
  EXPECT_EQ(width, scale.toDevice(320 + (measured - 200)));
  EXPECT_EQ(height, scale.toDevice(150));
}

// A text far wider than the screen (a path holding a 300-character name) wraps: the box stays
// inside the work area with its buttons, and every line of the text is drawn.
TEST(UiMessageBoxTest, ATextWiderThanTheScreenWrapsAndEveryLineIsDrawn) {
  ensureToolkit();
  MessageBoxOptions options = programBox("");
  options.text = "路径太长：C:\\Tavo\\常用\\" + std::string(300, 'n') + ".lnk";
  options.background = {};
  options.backgroundColour = 0xFFFFFFFF;  // dark text on white, to find its lines
  options.openingEffect = 0;
  options.closingEffect = 0;
  std::size_t wrappedLines = 0;  // the head up to the folder, then the name in as many as it takes
  RECT box{}, work{};
  std::vector<int> bands;  // rows where a band of ink starts, in the text's rectangle
  afterDelay(50, [&] {
    HWND window = findThreadWindow(BoxTitle);
    ASSERT_NE(window, nullptr);
    GetWindowRect(window, &box);
    work = workAreaAt({box.left, box.top});
    UiHost* host = UiHost::of(window);
    for (Element* e : host->tree().elements()) {
      auto* label = dynamic_cast<UiLabel*>(e);
      if (label == nullptr) continue;
      wrappedLines = 1 + std::count(label->text().begin(), label->text().end(), '\n');
      const Rect r = host->scale().toDevice(e->rect());  // the label's pixels on the surface
      bool inkAbove = false;
      for (int y = r.y; y < r.bottom(); ++y) {
        bool ink = false;
        for (int x = r.x; x < r.right() && !ink; ++x) ink = red(pixelAt(*host, {x, y})) < 128;
        if (ink && !inkAbove) bands.push_back(y);
        inkAbove = ink;
      }
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
  });
  UiMessageBox::show(options);
  EXPECT_GE(box.left, work.left);
  EXPECT_GE(box.top, work.top);
  EXPECT_LE(box.right, work.right);
  EXPECT_LE(box.bottom, work.bottom);
  EXPECT_GE(wrappedLines, 3u);
  EXPECT_EQ(bands.size(), wrappedLines);
}

TEST(UiMessageBoxTest, InputForOtherWindowsIsDroppedWhileItRuns) {
  TestWindow other;
  UiHost otherHost;
  otherHost.bind(other, whiteHost());
  UiButton button;
  button.create(other, {10, 10, 100, 30});
  int clicks = 0;
  button.bindClick([&] { ++clicks; });
  bool otherMessageSeen = false;
  // After the opening effect, while the box's own loop runs.
  std::function<void()> whenOpened = [&] {
    UiHost* box = openBox();
    if (!box || box->effectPlaying()) {
      afterDelay(20, whenOpened);
      return;
    }
    PostMessageW(other, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    PostMessageW(other, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    afterDelay(30, [&] {
      otherMessageSeen = true;  // timers, like every other message, are still dispatched
      PostMessageW(findThreadWindow(BoxTitle), WM_CLOSE, 0, 0);
    });
  };
  afterDelay(20, whenOpened);
  UiMessageBox::show(programBox("x"));
  EXPECT_TRUE(otherMessageSeen);
  EXPECT_EQ(clicks, 0);
  leftClick(other, {20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST(UiMessageBoxTest, WithoutALookOfItsOwnTheBoxTakesTheOwnersLook) {
  TestWindow owner;
  UiHost ownerHost;
  HostOptions options;
  options.background = DefaultBackground;
  options.opacity = 200;
  ownerHost.bind(owner, options);
  HostLook seen;
  afterDelay(30, [&] {
    UiHost* box = openBox();
    seen = box->look();
    PostMessageW(box->window(), WM_CLOSE, 0, 0);
  });
  MessageBoxOptions plain;
  plain.owner = owner;
  plain.text = "x";
  UiMessageBox::show(plain);
  EXPECT_EQ(seen.picture, ownerHost.look().picture);
  EXPECT_EQ(seen.opacity, 200);
}

}  // namespace
}  // namespace tavo
