#include "ui/caption_button.h"

#include "ui/caption_buttons.h"
#include "ui/toolkit_services.h"

namespace tavo {

CaptionButton::CaptionButton(unsigned kind, Rect rect) : kind_(kind) { setRect(rect); }

void CaptionButton::setMaximised(bool maximised) {
  if (maximised == maximised_) return;
  maximised_ = maximised;
  invalidate();
}

int CaptionButton::stripCell() const {
  switch (kind_) {
    case CaptionClose: return 0;
    case CaptionMaximise: return maximised_ ? 2 : 1;
    case CaptionMinimise: return 3;
    default: return 4;
  }
}

void CaptionButton::paint(Canvas& canvas, Rect) {
  Rect r = rect();
  if (const Picture* strip = toolkitPicture(ToolkitPicture::CaptionButtons)) {
    canvas.drawPictureCell(*strip, stripCell(), StripCells, r);
  }
  if (press_.pressed()) canvas.fillRoundRect(r, 3, 0x40000000);
  else if (press_.over && !press_.held) canvas.fillRoundRect(r, 3, 0x50FFFFFF);
}

void CaptionButton::pointerMoved(Point p) {
  if (pressMoved(press_, rect().contains(p))) invalidate();
}

void CaptionButton::pointerLeft() {
  if (pressLeft(press_)) invalidate();
}

void CaptionButton::leftPressed(Point) {
  if (pressDown(press_)) invalidate();
}

void CaptionButton::leftReleased(Point p) {
  ReleaseResult result = pressUp(press_, rect().contains(p));
  if (result.lookChanged) invalidate();
  if (result.click) events().fire(ClickEvent);
}

}  // namespace tavo
