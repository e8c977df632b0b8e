// The glow around grid captions: drawn after the grid scrolls, for captions and places whose
// outlines once made the glow's widening recurse until the stack overflowed under Wine.
#include <gtest/gtest.h>

#include <string>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "ui/ui_icon_list.h"

namespace tavo {
namespace {

using namespace test;

// Pixels of the lower part of `cell`, under the icon, where the caption and its glow are, that
// are lit on a black host: the caption's own colour is near black, so they are the glow.
int glowPixels(const UiHost& host, Rect cell) {
  int lit = 0;
  for (int y = cell.y + cell.height * 2 / 3; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) lit += red(pixelAt(host, {x, y})) > 100;
  }
  return lit;
}

TEST(CaptionGlow, ScrolledGridDrawsEveryCaptionsGlow) {
  // Item 63, "Steam音乐62", lands at a caption box of (756, 401) once the grid scrolls by 360:
  // there one of its glyph curves never came out flat enough for Wine's halving.
  const char* const words[] = {"微信", "腾讯", "音乐", "银行", "重庆", "长沙", "网易", "视频",
                               "播放器", "浏览器", "助手", "工具", "游戏", "记事本", "Office",
                               "Word", "Chrome", "QQ", "Steam", "钉钉", "迅雷", "酷狗"};
  const std::size_t n = std::size(words);
  struct Case {
    int scroll;
    int item;
  };
  for (Case c : {Case{0, 1}, Case{360, 63}}) {
    TestWindow window;
    UiHost host;
    HostOptions options = whiteHost();
    options.backgroundColour = 0xFF000000;
    host.bind(window, options);
    UiIconList grid;
    grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
    grid.setIconSize(40);
    for (int i = 0; i < 100; ++i) {
      grid.appendItem(std::string(words[i % n]) + words[(i / n) % n] + std::to_string(i),
                      DefaultProgramIcon, i + 1);
    }
    host.paintAll();
    grid.scrollTo(c.scroll);
    // Captions new to the drawing may come over several repaints.
    for (int repaint = 0; repaint < 100 && host.paintPending(); ++repaint) {
    }
    // The whole caption is ringed: some 600 pixels; none without the glow.
    EXPECT_GT(glowPixels(host, grid.cellRect(c.item)), 300)
        << "scroll " << c.scroll << ", item " << c.item;
  }
}

}  // namespace
}  // namespace tavo
