#include "ui/effect_schedule.h"

#include <algorithm>

namespace tavo {

namespace {

constexpr int OpeningFrames = 10;

EffectMotion openingWipe(int effect) {
  switch (effect) {
    case 2: return EffectMotion::WipeUp;
    case 3: return EffectMotion::WipeRight;
    case 4: return EffectMotion::WipeLeft;
    default: return EffectMotion::WipeDown;
  }
}

// Closing frames k = 1..count, each showing (count - k) / count of the window.
EffectPlan closing(EffectMotion motion, int count, int waitMs, double endScale) {
  EffectPlan plan{motion, {}};
  for (int k = 1; k <= count; ++k) {
    double left = double(count - k) / count;
    EffectFrame frame;
    frame.waitMs = waitMs;
    if (motion == EffectMotion::WipeUp) {
      frame.reveal = left;
    } else {
      frame.alpha = int(255 * left + 0.5);
      frame.scale = 1.0 + (endScale - 1.0) * (1.0 - left);
    }
    plan.frames.push_back(frame);
  }
  return plan;
}

}  // namespace

EffectPlan openingPlan(int effect, int durationMs) {
  int slot = std::max(0, durationMs) / OpeningFrames;
  EffectPlan plan;
  if (effect == 1) plan.motion = EffectMotion::Fade;
  else if (effect >= 2 && effect <= 5) plan.motion = openingWipe(effect);
  else if (effect == 7) plan.motion = EffectMotion::Scale;
  else return plan;
  for (int k = 1; k <= OpeningFrames; ++k) {
    double shown = double(k) / OpeningFrames;
    EffectFrame frame;
    frame.waitMs = effect == 7 ? OpeningFrames + 1 - k : slot;
    if (plan.motion == EffectMotion::Fade || plan.motion == EffectMotion::Scale) {
      frame.alpha = int(255 * shown + 0.5);
    } else {
      frame.reveal = shown;
    }
    if (plan.motion == EffectMotion::Scale) frame.scale = shown;
    plan.frames.push_back(frame);
  }
  return plan;
}

EffectPlan closingPlan(int effect) {
  switch (effect) {
    case 1: return closing(EffectMotion::Fade, 15, 10, 1.0);
    case 2: return closing(EffectMotion::Scale, 20, 10, 1.06);
    case 7: return closing(EffectMotion::Scale, 15, 10, 0.0);
    default: return closing(EffectMotion::WipeUp, 15, 8, 1.0);
  }
}

}  // namespace tavo
