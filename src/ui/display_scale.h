#pragma once
// The scale a window is shown at on a screen of some dots per inch. Elements, layouts and hit
// tests work in 96-dpi pixels ("logical"); the native window, its surface, the pointer's
// messages and the screen's work areas are in the screen's pixels ("device"). A logical length
// v is floor(v * dpi / 96) device pixels, a rectangle's edges are converted each the same way,
// so neighbouring rectangles stay neighbours; at 96 dpi every conversion gives its input back.
#include "ui/geometry.h"

namespace tavo {

inline constexpr int BaseDpi = 96;

struct DisplayScale {
  int dpi = BaseDpi;

  bool identity() const { return dpi == BaseDpi; }
  float factor() const { return static_cast<float>(dpi) / BaseDpi; }

  int toDevice(int logical) const;
  Point toDevice(Point logical) const;
  Size toDevice(Size logical) const;
  Rect toDevice(Rect logical) const;
  // The logical pixel a device pixel lies in.
  int toLogical(int device) const;
  Point toLogical(Point device) const;
  // The logical extent that covers a device extent (rounded up): a window of device size
  // toDevice(s) has logical size s again.
  Size toLogical(Size device) const;
  // Rectangles rounded outwards: every pixel the given rectangle touches lies inside.
  Rect coverOnDevice(Rect logical) const;
  Rect coverInLogical(Rect device) const;

  friend bool operator==(const DisplayScale&, const DisplayScale&) = default;
};

// The scale for a reported dpi; a report of zero or less (no answer) is taken as 96.
DisplayScale scaleOfDpi(int dpi);

}  // namespace tavo
