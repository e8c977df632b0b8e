#pragma once
// A picture that is one cell of a strip of equal cells (the message box's icon).
#include <memory>

#include "ui/element.h"

namespace tavo {

class StripCellImage : public Element {
 public:
  void create(NativeWindow parent, Rect rect, const Picture* strip, int cell, int cells) {
    strip_ = strip;
    cell_ = cell;
    cells_ = cells;
    place(parent, rect);
  }
  void paint(Canvas& canvas, Rect) override {
    if (strip_ && cell_ >= 0) canvas.drawPictureCell(*strip_, cell_, cells_, rect());
  }

 private:
  const Picture* strip_ = nullptr;
  int cell_ = -1;
  int cells_ = 1;
};

}  // namespace tavo
