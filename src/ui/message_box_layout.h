#pragma once
// The message box's button sets, its result codes and where its parts stand.
#include <string_view>
#include <vector>

#include "ui/geometry.h"

namespace tavo {

struct MessageButton {
  std::string_view text;  // GBK
  int code;               // what the box returns for this button
};

// The buttons of a set, right to left as they appear. A set number outside 0..5 is set 0.
std::vector<MessageButton> messageButtons(int set);

// What the box returns when it is closed without a button.
inline constexpr int MessageClosedCode = 1;

// The cell of the message icon strip for an icon kind (16, 32, 48, 64, 128 -> 0..4), -1 for
// none (0 or any other value).
int messageIconCell(int iconKind);

inline constexpr Rect MessageIconRect{30, 40, 40, 40};
inline constexpr Size MessageBoxStartSize{320, 150};

struct MessageBoxLayout {
  Size box;
  Rect textArea;
  std::vector<Rect> buttons;  // button i (0-based from the right)
};

// The box starts at 320 x 150; its text area starts at (85, 43) with an icon, else (30, 43), and
// is 120 (with icon) or 60 pixels narrower and 100 lower than the box. A measured text wider or
// taller than that area grows the box by the difference, but never past `largest` (the screen's
// work area less a margin): the caller wraps the text to widestMessageText first, and a text
// still taller is cut at the box's foot. Button i (1-based from the right) is 70 x 26 at
// (box width - 75 i - 8, box height - 35).
MessageBoxLayout layoutMessageBox(Size measuredText, bool withIcon, int buttonCount,
                                  Size largest = {1 << 20, 1 << 20});

// Kept free between the box and the edges of the work area.
inline constexpr int MessageBoxMargin = 16;

// The largest box a work area takes.
Size largestMessageBox(Rect workArea);

// The widest text a box no larger than `largest` shows on one line.
int widestMessageText(Size largest, bool withIcon);

// The box's top-left corner: centred on the owner's window (on the work area when there is
// none), then moved as far as needed to lie inside the work area, its top-left corner first.
Point placeMessageBox(Size box, const Rect* owner, Rect workArea);

// The 0-based index from the right of the button that first has the focus: 1-based `first`,
// anything outside the set's buttons gives the rightmost.
int firstFocusedButton(int first, int buttonCount);

}  // namespace tavo
