#include "ui/icon_list_input.h"

namespace tavo {

std::optional<IconListEvent> pointerMoved(IconListInput& input, GridHit hit) {
  bool entered = hit.item != 0 && hit.item != input.hot;
  input.hot = hit.item;
  input.hotInCorner = hit.item != 0 && hit.inCorner;
  if (entered) return IconListEvent{IconListEventKind::PointedChanged, hit.item};
  return std::nullopt;
}

void pointerLeft(IconListInput& input) {
  input.hot = 0;
  input.hotInCorner = false;
}

void leftPressed(IconListInput& input, GridHit hit) {
  input.leftHeld = true;
  input.leftPressed = hit.item;
}

std::optional<IconListEvent> leftReleased(IconListInput& input, GridHit hit, bool cornerOn) {
  int pressed = input.leftPressed;
  bool held = input.leftHeld;
  input.leftHeld = false;
  input.leftPressed = 0;
  if (!held || pressed == 0 || hit.item != pressed) return std::nullopt;
  if (cornerOn && hit.inCorner) return IconListEvent{IconListEventKind::DeleteCornerClicked, pressed};
  return IconListEvent{IconListEventKind::ItemClicked, pressed};
}

void rightPressed(IconListInput& input, GridHit hit) {
  input.rightHeld = true;
  input.rightPressed = hit.item;
}

std::optional<IconListEvent> rightReleased(IconListInput& input, GridHit hit) {
  int pressed = input.rightPressed;
  input.rightHeld = false;
  input.rightPressed = 0;
  if (pressed == 0) return IconListEvent{IconListEventKind::RightClickElsewhere, 0};
  if (pressed < 0) return std::nullopt;  // the pressed item went away meanwhile
  if (hit.item == pressed) return IconListEvent{IconListEventKind::ItemRightClicked, pressed};
  return std::nullopt;
}

void itemsChanged(IconListInput& input, int count) {
  if (input.hot > count) {
    input.hot = 0;
    input.hotInCorner = false;
  }
  // A press on an item that may now hold another entry must not end in an event for it.
  input.leftPressed = 0;
  if (input.rightPressed != 0) input.rightPressed = -1;
}

}  // namespace tavo
