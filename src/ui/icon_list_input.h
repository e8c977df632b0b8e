#pragma once
// The rules by which pointer input on an icon list becomes its events. The list feeds every
// pointer message in with the item under the pointer (0 for none) and whether the pointer is in
// that item's delete corner; the rules answer with the event to raise, if any.
#include <optional>

namespace tavo {

enum class IconListEventKind {
  PointedChanged,       // the pointer moved onto an item
  ItemClicked,          // left press and release inside the same item, outside its corner
  DeleteCornerClicked,  // the same, released in the delete corner while it is on
  ItemRightClicked,     // right press and release inside the same item
  RightClickElsewhere,  // right release while no item was pressed (index 0)
};

struct IconListEvent {
  IconListEventKind kind;
  int index;
  friend bool operator==(const IconListEvent&, const IconListEvent&) = default;
};

// Where the pointer is, as the list sees it.
struct GridHit {
  int item = 0;         // 1-based, 0 for no item
  bool inCorner = false;  // inside that item's delete corner
};

struct IconListInput {
  int hot = 0;          // the item under the pointer now
  bool hotInCorner = false;
  int leftPressed = 0;  // the item the left button went down on, while it is held
  bool leftHeld = false;
  bool rightHeld = false;
  int rightPressed = 0;  // -1: the pressed item went away before the release
};

std::optional<IconListEvent> pointerMoved(IconListInput& input, GridHit hit);
void pointerLeft(IconListInput& input);
void leftPressed(IconListInput& input, GridHit hit);
std::optional<IconListEvent> leftReleased(IconListInput& input, GridHit hit, bool cornerOn);
void rightPressed(IconListInput& input, GridHit hit);
std::optional<IconListEvent> rightReleased(IconListInput& input, GridHit hit);

// The items were rebuilt or removed: forget presses and the hot item that may no longer exist.
void itemsChanged(IconListInput& input, int count);

}  // namespace tavo
