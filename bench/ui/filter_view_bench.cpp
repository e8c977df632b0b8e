// What one keystroke of the live search costs under Wine on a main-window-like host whose grid
// holds 5,000 entries: the filter, the grid's new view, and the repaint that shows it (drawn and
// handed to UpdateLayeredWindow), against a frame of 16.7 ms. Medians of 30 runs a text, and the
// first run's repaint alone: the first time a text's view is shown its captions are new to the
// drawing caches, and what a repaint has no time for follows in the next ones, so the first run
// also shows when its view was whole and the longest of its repaints.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/live_filter.h"
#include "catalogue/live_search.h"
#include "generated/builtin_pictures.h"
#include "ui/ui_icon_list.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"

namespace tavo {
namespace {

constexpr int EntryCount = 5000;
constexpr double FrameMs = 1000.0 / 60.0;

double nowMs() { return win32::monotonicMs(); }

const char* const Words[] = {"微信", "腾讯", "音乐", "银行", "重庆", "长沙", "网易", "视频",
                             "播放器", "浏览器", "助手", "工具", "游戏", "记事本", "Office",
                             "Word", "Chrome", "QQ", "Steam", "钉钉", "迅雷", "酷狗"};

void keystrokes() {
  HWND window = CreateWindowExW(0, UiWindowClass, L"bench", WS_POPUP | WS_SYSMENU, 50, 50, 900,
                                635, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  UiHost host;
  HostOptions options;
  options.background = DefaultBackground;
  options.opacity = 220;
  options.draggable = false;
  host.bind(window, options);
  UiIconList grid;
  grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
  grid.setIconSize(40);
  std::vector<std::string> shortcuts, targets;
  for (int i = 0; i < EntryCount; ++i) {
    const std::size_t n = std::size(Words);
    const std::string caption = std::string(Words[i % n]) + Words[(i / n) % n] + std::to_string(i);
    grid.appendItem(caption, DefaultProgramIcon, i + 1);
    shortcuts.push_back("C:\\Tavo\\常用\\" + caption + ".lnk");
    targets.push_back("C:\\Program Files\\App\\app" + std::to_string(i) + ".exe");
  }
  host.show();
  host.paintAll();
  LiveFilter filter;
  filter.order(shortcuts, targets, "");  // keys prepared once a load
  std::printf("keystroke over %d entries     filter ms   view+repaint ms   total ms   frames"
              "   first: view+repaint  whole view  longest repaint ms\n",
              EntryCount);
  // Last but one: "weixin" repeated to the most the search box holds, as a long paste leaves it.
  std::string atTheLimit;
  while (atTheLimit.size() < SearchTextLimit) atTheLimit += "weixin";
  atTheLimit.resize(SearchTextLimit);
  for (const std::string& typed :
       {std::string("w"), std::string("wx"), std::string("weixin"), std::string("yinyue"),
        std::string("app12"), std::string("zzzz"), atTheLimit, std::string()}) {
    std::vector<double> filterTimes, showTimes;
    double firstShow = 0, firstWhole = 0, firstLongest = 0;
    std::size_t shown = 0;
    for (int run = 0; run < 30; ++run) {
      const double start = nowMs();
      const std::vector<int>& order = filter.order(shortcuts, targets, typed);
      const double filtered = nowMs();
      if (!typed.empty()) {
        grid.showOnly(order);
      } else {
        grid.showOnly({});
        grid.showAll();
      }
      host.paintPending();
      const double painted = nowMs();
      filterTimes.push_back(filtered - start);
      showTimes.push_back(painted - filtered);
      if (run == 0) {
        firstShow = firstLongest = painted - filtered;
        for (double before = nowMs(); host.paintPending(); before = nowMs()) {
          firstLongest = std::max(firstLongest, nowMs() - before);
        }
        firstWhole = nowMs() - filtered;
      }
      shown = order.size();
    }
    const std::string label = typed.empty()      ? "(empty)"
                              : typed.size() > 8 ? std::to_string(typed.size()) + " ch."
                                                 : typed;
    std::sort(filterTimes.begin(), filterTimes.end());
    std::sort(showTimes.begin(), showTimes.end());
    const double f = filterTimes[15], s = showTimes[15];
    std::printf("  %-8s %5zu shown        %8.3f   %15.3f   %8.3f   %6.2f   %20.3f  %10.3f  %15.3f\n",
                label.c_str(), shown, f, s, f + s, (f + s) / FrameMs, firstShow,
                firstWhole, firstLongest);
  }
  const win32::GlowTextCache& glow = win32::glowTextCache();
  std::printf("glowing captions kept: %zu pictures, %zu KB\n", glow.entries(), glow.bytes() / 1024);
  DestroyWindow(window);
}

}  // namespace
}  // namespace tavo

int main() {
  if (!tavo::initialiseToolkit()) return 1;
  tavo::keystrokes();
  return 0;
}
