#pragma once
// The frames of the opening and closing effects of a host: how each frame shows the window and
// how long it stays before the next.
#include <optional>
#include <vector>

namespace tavo {

enum class EffectMotion {
  None,
  Fade,       // the whole window's alpha changes
  WipeUp,     // revealed upwards from the bottom edge
  WipeRight,  // revealed from the left edge
  WipeLeft,   // revealed from the right edge
  WipeDown,   // revealed downwards from the top edge
  Scale,      // drawn at a scale about the centre while fading
};

struct EffectFrame {
  int alpha = 255;      // applied to the whole window
  double scale = 1.0;   // Scale: size relative to the window, about its centre
  double reveal = 1.0;  // wipes: the part of the window shown, 0..1
  int waitMs = 0;       // how long the frame stays
};

struct EffectPlan {
  EffectMotion motion = EffectMotion::None;
  std::vector<EffectFrame> frames;
};

inline constexpr int DefaultEffectDurationMs = 200;

// 0 plain; 1 fade in; 2 wipe up; 3 wipe from the left; 4 from the right; 5 downwards; each
// 10 frames of a tenth of the duration. 7 grows from the centre while fading in, 10 frames that
// wait 10, 9, ... 1 ms whatever the duration. Other numbers show the window plainly.
EffectPlan openingPlan(int effect, int durationMs = DefaultEffectDurationMs);

// 1 fade out in 15 frames of 10 ms; 2 fade out with a slight zoom in 20 frames; 7 shrink to the
// centre while fading out, 15 frames; other numbers wipe out in 15 frames of 8 ms. The last
// frame shows nothing.
EffectPlan closingPlan(int effect);

// Width of the soft edge of a wipe, in pixels.
inline constexpr int WipeSoftEdge = 24;

}  // namespace tavo
