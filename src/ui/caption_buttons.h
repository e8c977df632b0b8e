#pragma once
// The caption area a host draws: which caption kinds a caption style holds and where the
// buttons stand.
#include <vector>

#include "ui/geometry.h"

namespace tavo {

// One bit each in a host's caption style.
enum CaptionBit : unsigned {
  CaptionIcon = 1,        // the window icon, 16 x 16 at (11, 11)
  CaptionTitle = 2,       // the window's title text
  CaptionClose = 4,
  CaptionMaximise = 8,    // maximise / restore
  CaptionMinimise = 16,
  CaptionExtra32 = 32,    // 32..256: further buttons without a built-in action
  CaptionExtra64 = 64,
  CaptionExtra128 = 128,
  CaptionExtra256 = 256,
  CaptionAlways = 512,    // always added
  CaptionDerive = 1024,   // derive icon, title, close, maximise and minimise from the window
};

// What the native window offers for a derived caption.
struct NativeBoxes {
  bool maximise = false;
  bool minimise = false;
};

// The style as the host keeps it: 1024 expanded into 1, 2, 4 (+8, +16 by the boxes), 512 added.
unsigned resolveCaptionStyle(unsigned style, NativeBoxes boxes);

struct CaptionButtonPlace {
  unsigned kind;  // one of the button bits 4 .. 256
  Rect rect;
};

// The buttons of the style in a row at y = 7, 19 high, from x = width - 12 leftwards in the
// order 4, 8, 16, 32, 64, 128, 256; close is 39 wide, the others 28.
std::vector<CaptionButtonPlace> captionButtonPlaces(unsigned style, int windowWidth);

inline constexpr Rect CaptionIconRect{11, 11, 16, 16};

}  // namespace tavo
