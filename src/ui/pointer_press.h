#pragma once
// The press behaviour every clickable element shares: pointed at while the pointer is over it,
// pressed while the left button went down on it and is held, clicked when the button is
// released over it.

namespace tavo {

struct PointerPress {
  bool over = false;  // the pointer is over the element
  bool held = false;  // the left button went down on the element and is still down

  bool pressed() const { return held && over; }
};

// Each returns whether the look changed; release also says whether it was a click.
bool pressMoved(PointerPress& press, bool over);
bool pressDown(PointerPress& press);
struct ReleaseResult {
  bool lookChanged;
  bool click;
};
ReleaseResult pressUp(PointerPress& press, bool over);
bool pressLeft(PointerPress& press);

}  // namespace tavo
