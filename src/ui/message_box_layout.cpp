#include "ui/message_box_layout.h"

#include <algorithm>

namespace tavo {

std::vector<MessageButton> messageButtons(int set) {
  switch (set) {
    case 1: return {{"取消", 1}, {"确认", 0}};
    case 2: return {{"忽略", 4}, {"重试", 3}, {"放弃", 2}};
    case 3: return {{"取消", 1}, {"否(&N)", 6}, {"是(&Y)", 5}};
    case 4: return {{"否(&N)", 6}, {"是(&Y)", 5}};
    case 5: return {{"取消", 1}, {"重试", 3}};
    default: return {{"确认", 0}};
  }
}

int messageIconCell(int iconKind) {
  switch (iconKind) {
    case 16: return 0;
    case 32: return 1;
    case 48: return 2;
    case 64: return 3;
    case 128: return 4;
    default: return -1;
  }
}

namespace {

Rect textAreaOf(Size box, bool withIcon) {
  int left = withIcon ? 85 : 30;
  int narrower = withIcon ? 120 : 60;
  return {left, 43, box.width - narrower, box.height - 100};
}

}  // namespace

MessageBoxLayout layoutMessageBox(Size measuredText, bool withIcon, int buttonCount,
                                  Size largest) {
  MessageBoxLayout layout;
  layout.box = MessageBoxStartSize;
  Rect area = textAreaOf(layout.box, withIcon);
  layout.box.width += std::max(0, measuredText.width - area.width);
  layout.box.height += std::max(0, measuredText.height - area.height);
  layout.box.width = std::min(layout.box.width, std::max(largest.width, MessageBoxStartSize.width));
  layout.box.height =
      std::min(layout.box.height, std::max(largest.height, MessageBoxStartSize.height));
  layout.textArea = textAreaOf(layout.box, withIcon);
  for (int i = 1; i <= buttonCount; ++i) {
    layout.buttons.push_back({layout.box.width - 75 * i - 8, layout.box.height - 35, 70, 26});
  }
  return layout;
}

Size largestMessageBox(Rect workArea) {
  return {workArea.width - 2 * MessageBoxMargin, workArea.height - 2 * MessageBoxMargin};
}

int widestMessageText(Size largest, bool withIcon) {
  const int box = std::max(largest.width, MessageBoxStartSize.width);
  return textAreaOf({box, MessageBoxStartSize.height}, withIcon).width;
}

Point placeMessageBox(Size box, const Rect* owner, Rect workArea) {
  const Rect around = owner != nullptr ? *owner : workArea;
  Point at{around.x + (around.width - box.width) / 2, around.y + (around.height - box.height) / 2};
  at.x = std::max(workArea.x, std::min(at.x, workArea.right() - box.width));
  at.y = std::max(workArea.y, std::min(at.y, workArea.bottom() - box.height));
  return at;
}

int firstFocusedButton(int first, int buttonCount) {
  if (first < 1 || first > buttonCount) return 0;
  return first - 1;
}

}  // namespace tavo
