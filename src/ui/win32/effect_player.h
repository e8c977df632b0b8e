#pragma once
// Plays an opening or closing effect on a layered window: each frame is made from the
// finished surface (faded, scaled about the centre, or wiped with a soft edge), shown, and held
// for the rest of its time slot while the thread's messages are dispatched.
#include <windows.h>

#include <functional>

#include "ui/effect_schedule.h"
#include "ui/win32/layered_surface.h"

namespace tavo::win32 {

// Where an effect's frames are made: a surface sized like the finished one, made clear, and
// the part of it that the last scaled frame drew, which the next one clears first.
struct EffectScratch {
  LayeredSurface surface;
  Rect drawn;
};

// Makes frame `frame` of a motion into `scratch` and gives the surface to show and the alpha to
// show it with.
struct ComposedFrame {
  const LayeredSurface* surface;
  int alpha;
};
ComposedFrame composeFrame(const LayeredSurface& finished, EffectScratch& scratch,
                           EffectMotion motion, const EffectFrame& frame);

// `afterFirstFrame` runs once the first frame is on the window (the opening shows the window
// there). Gives false when a quit message ended the effect early.
bool playEffect(HWND window, const LayeredSurface& finished, const EffectPlan& plan,
                const std::function<void()>& afterFirstFrame = {});

}  // namespace tavo::win32
