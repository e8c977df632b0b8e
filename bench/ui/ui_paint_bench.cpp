// Repaint and effect timings of the toolkit under Wine: a full repaint of a 900 x 635 host with
// 100 icon items against the repaint of the pointed cells when the pointer moves within the
// grid, and the time each opening-effect frame takes to make and show against its time slot.
// Prints a table; every figure is the median of its runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "generated/builtin_pictures.h"
#include "ui/effect_schedule.h"
#include "ui/ui_icon_list.h"
#include "ui/win32/effect_player.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"

namespace tavo {
namespace {

double nowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double timeRuns(int runs, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    double start = nowMs();
    run();
    times.push_back(nowMs() - start);
  }
  return median(times);
}

struct MainLikeHost {
  HWND window;
  UiHost host;
  UiIconList grid;

  MainLikeHost() {
    window = CreateWindowExW(0, UiWindowClass, L"bench", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 50, 50,
                             900, 635, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HostOptions options;
    options.background = DefaultBackground;
    options.captionStyle = CaptionDerive | CaptionExtra32 | CaptionExtra64;
    options.opacity = 220;
    options.draggable = false;
    host.bind(window, options);
    grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
    grid.setIconSize(40);
    grid.setHighlightColour(0xDC0088FF);
    for (int i = 1; i <= 100; ++i) grid.appendItem("程序 " + std::to_string(i), DefaultProgramIcon, i);
    host.show();
  }
  ~MainLikeHost() { DestroyWindow(window); }

  Point centreOf(int index) {
    Rect cell = grid.cellRect(index);
    return {cell.x + 6, cell.y + 40};
  }
};

void repaints() {
  MainLikeHost h;
  h.host.paintAll();  // warm the caches (scaled icons, fonts)
  double full = timeRuns(30, [&] { h.host.paintAll(); });
  int index = 1;
  double cells = timeRuns(200, [&] {
    index = index == 1 ? 2 : 1;
    Point p = h.centreOf(index);
    SendMessageW(h.window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    h.host.paintPending();  // the cell left and the cell entered
  });
  Rect whole{0, 0, 900, 635};
  double fullRender = timeRuns(30, [&] { h.host.render({whole}); });
  double cellRender = timeRuns(200, [&] {
    index = index == 1 ? 2 : 1;
    Point p = h.centreOf(index);
    SendMessageW(h.window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    h.host.render(h.host.tree().takeDirty());
  });
  double present = timeRuns(30, [&] { h.host.surface().present(h.window); });
  std::printf("drawing into the surface          median ms\n");
  std::printf("  full 900x635, 100 items           %8.3f\n", fullRender);
  std::printf("  pointer to the next cell (2 cells) %7.3f\n", cellRender);
  std::printf("  full / pointer move               %8.1fx\n", fullRender / cellRender);
  std::printf("  full / one cell                   %8.1fx\n", fullRender / (cellRender / 2));
  std::printf("showing the surface (UpdateLayeredWindow), whole window: %.3f ms\n\n", present);
  std::printf("repaint and show                  median ms\n");
  std::printf("  full 900x635, 100 items           %8.3f\n", full);
  std::printf("  pointer to the next cell (2 cells) %7.3f\n", cells);
  std::printf("  one pointed cell                  %8.3f\n", cells / 2);
  std::printf("  full / pointer move               %8.1fx\n", full / cells);
  std::printf("  full / one cell                   %8.1fx\n", full / (cells / 2));
}

void effectFrames() {
  MainLikeHost h;
  h.host.paintAll();
  win32::EffectScratch scratch;
  scratch.surface.resize(h.host.surface().size());
  std::printf("\nopening effect frames              slot ms   median ms   worst ms   within slot\n");
  struct Effect {
    int number;
    const char* name;
  };
  for (Effect effect : {Effect{7, "7 grow + fade (main window)"}, Effect{1, "1 fade (dialog)"},
                        Effect{2, "2 wipe up (message box)"}, Effect{3, "3 wipe from left"}}) {
    EffectPlan plan = openingPlan(effect.number, DefaultEffectDurationMs);
    std::vector<double> frameTimes;
    int within = 0;
    for (int run = 0; run < 5; ++run) {
      for (const EffectFrame& frame : plan.frames) {
        double start = nowMs();
        win32::ComposedFrame shown = win32::composeFrame(h.host.surface(), scratch, plan.motion, frame);
        shown.surface->present(h.window, shown.alpha);
        double took = nowMs() - start;
        frameTimes.push_back(took);
        within += took <= frame.waitMs;
      }
    }
    double worst = *std::max_element(frameTimes.begin(), frameTimes.end());
    int slotMin = plan.frames.back().waitMs;
    int slotMax = plan.frames.front().waitMs;
    std::printf("  %-30s %2d..%-2d   %9.3f  %9.3f   %d/%zu\n", effect.name, std::min(slotMin, slotMax),
                std::max(slotMin, slotMax), median(frameTimes), worst, within, frameTimes.size());
  }
  h.host.surface().present(h.window);
}

}  // namespace
}  // namespace tavo

int main() {
  if (!tavo::initialiseToolkit()) return 1;
  tavo::repaints();
  tavo::effectFrames();
  return 0;
}
