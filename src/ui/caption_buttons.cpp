#include "ui/caption_buttons.h"

namespace tavo {

unsigned resolveCaptionStyle(unsigned style, NativeBoxes boxes) {
  if (style & CaptionDerive) {
    style |= CaptionIcon | CaptionTitle | CaptionClose;
    if (boxes.maximise) style |= CaptionMaximise;
    if (boxes.minimise) style |= CaptionMinimise;
  }
  return style | CaptionAlways;
}

std::vector<CaptionButtonPlace> captionButtonPlaces(unsigned style, int windowWidth) {
  static constexpr unsigned order[] = {CaptionClose,    CaptionMaximise, CaptionMinimise,
                                       CaptionExtra32,  CaptionExtra64,  CaptionExtra128,
                                       CaptionExtra256};
  std::vector<CaptionButtonPlace> places;
  int right = windowWidth - 12;
  for (unsigned kind : order) {
    if (!(style & kind)) continue;
    int width = kind == CaptionClose ? 39 : 28;
    places.push_back({kind, {right - width, 7, width, 19}});
    right -= width;
  }
  return places;
}

}  // namespace tavo
