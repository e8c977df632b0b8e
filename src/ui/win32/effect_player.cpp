#include "ui/win32/effect_player.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "ui/pixel_stretch.h"
#include "ui/win32/toolkit.h"

namespace tavo::win32 {

namespace {

// Copies the revealed part of the window; the soft edge fades out over WipeSoftEdge pixels.
void wipe(const LayeredSurface& finished, LayeredSurface& scratch, EffectMotion motion,
          double reveal) {
  Size size = finished.size();
  bool vertical = motion == EffectMotion::WipeUp || motion == EffectMotion::WipeDown;
  int extent = vertical ? size.height : size.width;
  int shown = static_cast<int>(extent * reveal + 0.5);
  std::memset(scratch.pixels(), 0, std::size_t(size.width) * size.height * 4);
  // Distance of a row or column from the revealing edge, 0 at the edge the wipe starts from.
  auto depth = [&](int position) {
    switch (motion) {
      case EffectMotion::WipeUp: return extent - 1 - position;
      case EffectMotion::WipeLeft: return extent - 1 - position;
      default: return position;
    }
  };
  auto weight = [&](int position) {
    int d = depth(position);
    if (d >= shown) return 0;
    int fromEdge = shown - 1 - d;
    return fromEdge >= WipeSoftEdge || shown == extent ? 256 : (fromEdge + 1) * 256 / (WipeSoftEdge + 1);
  };
  const std::uint32_t* source = finished.pixels();
  std::uint32_t* target = scratch.pixels();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      int w = weight(vertical ? y : x);
      if (w == 0) continue;
      std::size_t i = std::size_t(y) * size.width + x;
      std::uint32_t p = source[i];
      if (w == 256) {
        target[i] = p;
        continue;
      }
      // Scaling all four premultiplied channels keeps the pixel premultiplied.
      std::uint32_t rb = ((p & 0x00FF00FF) * w >> 8) & 0x00FF00FF;
      std::uint32_t ag = (((p >> 8) & 0x00FF00FF) * w) & 0xFF00FF00;
      target[i] = rb | ag;
    }
  }
}

PixelView viewOf(const LayeredSurface& surface) {
  const Size size = surface.size();
  return {{surface.pixels(), std::size_t(size.width) * size.height}, size};
}

PixelTarget targetOf(LayeredSurface& surface) {
  const Size size = surface.size();
  return {{surface.pixels(), std::size_t(size.width) * size.height}, size};
}

// Draws `from` of the finished picture over `to` of the scratch (nothing when `to` is empty),
// which is clear elsewhere: only what the last frame drew is cleared first, so a growing opening
// clears nothing at all.
void stretchInto(const LayeredSurface& finished, EffectScratch& scratch, Rect from, Rect to) {
  const PixelTarget target = targetOf(scratch.surface);
  GdiFlush();
  if (intersection(scratch.drawn, to) != scratch.drawn) clearPixels(target, scratch.drawn);
  stretchNearest(viewOf(finished), from, target, to);
  scratch.drawn = to;
}

void scale(const LayeredSurface& finished, EffectScratch& scratch, double factor) {
  Size size = finished.size();
  int width = static_cast<int>(size.width * factor + 0.5);
  int height = static_cast<int>(size.height * factor + 0.5);
  stretchInto(finished, scratch, {0, 0, size.width, size.height},
              {(size.width - width) / 2, (size.height - height) / 2, width, height});
}

// A zoom past full size shows the middle of the window enlarged over all of it.
void zoom(const LayeredSurface& finished, EffectScratch& scratch, double factor) {
  Size size = finished.size();
  int width = static_cast<int>(size.width / factor);
  int height = static_cast<int>(size.height / factor);
  if (width <= 0 || height <= 0) return;
  stretchInto(finished, scratch,
              {(size.width - width) / 2, (size.height - height) / 2, width, height},
              {0, 0, size.width, size.height});
}

// Raises the system timer's resolution for the scope, so that waits of a few milliseconds are
// kept.
class FineTimer {
 public:
  FineTimer() { timeBeginPeriod(1); }
  ~FineTimer() { timeEndPeriod(1); }
};

}  // namespace

ComposedFrame composeFrame(const LayeredSurface& finished, EffectScratch& scratch,
                           EffectMotion motion, const EffectFrame& frame) {
  switch (motion) {
    case EffectMotion::None:
    case EffectMotion::Fade:
      return {&finished, frame.alpha};
    case EffectMotion::Scale:
      if (frame.scale == 1.0) return {&finished, frame.alpha};
      if (frame.scale < 1.0) {
        scale(finished, scratch, frame.scale);
      } else {
        zoom(finished, scratch, frame.scale);
      }
      return {&scratch.surface, frame.alpha};
    default:
      wipe(finished, scratch.surface, motion, frame.reveal);
      scratch.drawn = {0, 0, finished.size().width, finished.size().height};
      return {&scratch.surface, frame.alpha};
  }
}

bool playEffect(HWND window, const LayeredSurface& finished, const EffectPlan& plan,
                const std::function<void()>& afterFirstFrame) {
  EffectScratch scratch;
  bool needsScratch = plan.motion != EffectMotion::Fade && plan.motion != EffectMotion::None;
  if (needsScratch && !scratch.surface.resize(finished.size())) return true;
  // Raised once the first frame is on the screen: only the waits between frames need it, and
  // raising it loads winmm (some 5 ms under Wine).
  std::optional<FineTimer> fine;
  bool first = true;
  for (const EffectFrame& frame : plan.frames) {
    // A frame's time slot starts when its making starts: the wait is what the slot has left, so
    // the effect keeps its length whatever making and showing the frame cost.
    ULONGLONG slotEnd = GetTickCount64() + static_cast<ULONGLONG>(std::max(0, frame.waitMs));
    ComposedFrame shown = composeFrame(finished, scratch, plan.motion, frame);
    shown.surface->present(window, shown.alpha);
    if (first && afterFirstFrame) afterFirstFrame();
    if (!fine) fine.emplace();
    first = false;
    ULONGLONG now = GetTickCount64();
    if (!waitDispatching(now < slotEnd ? static_cast<int>(slotEnd - now) : 0)) return false;
  }
  return true;
}

}  // namespace tavo::win32
