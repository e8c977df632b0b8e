#pragma once
// A button of a host's caption area, drawn from a cell of the caption-button strip
// (close, maximise, restore, minimise, extra) with a light wash while pointed at or pressed.
#include "ui/element.h"
#include "ui/pointer_press.h"

namespace tavo {

class CaptionButton : public Element {
 public:
  CaptionButton(unsigned kind, Rect rect);
  unsigned kind() const { return kind_; }
  // The maximise button shows the restore picture while the window is maximised.
  void setMaximised(bool maximised);
  // Cell of the strip: close 0, maximise 1, restore 2, minimise 3, others 4.
  int stripCell() const;
  bool pressed() const { return press_.pressed(); }
  bool pointed() const { return press_.over; }

  void paint(Canvas& canvas, Rect area) override;
  bool takesPointer() const override { return true; }
  void pointerMoved(Point p) override;
  void pointerLeft() override;
  void leftPressed(Point p) override;
  void leftReleased(Point p) override;

  static constexpr int StripCells = 5;

 private:
  unsigned kind_;
  bool maximised_ = false;
  PointerPress press_;
};

}  // namespace tavo
