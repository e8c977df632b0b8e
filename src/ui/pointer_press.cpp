#include "ui/pointer_press.h"

namespace tavo {

bool pressMoved(PointerPress& press, bool over) {
  bool changed = press.over != over;
  press.over = over;
  return changed;
}

bool pressDown(PointerPress& press) {
  bool changed = !press.held;
  press.held = true;
  press.over = true;
  return changed;
}

ReleaseResult pressUp(PointerPress& press, bool over) {
  bool click = press.held && over;
  bool changed = press.held || press.over != over;
  press.held = false;
  press.over = over;
  return {changed, click};
}

bool pressLeft(PointerPress& press) {
  bool changed = press.over;
  press.over = false;
  return changed;
}

}  // namespace tavo
