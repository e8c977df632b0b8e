#pragma once
// The size of a popup menu, where its items lie and where it opens.
#include <vector>

#include "ui/geometry.h"

namespace tavo {

enum class MenuItemKind { Normal, Separator, Submenu };

inline constexpr int MenuItemHeight = 22;
inline constexpr int MenuSeparatorHeight = 3;
inline constexpr int MenuMargin = 8;  // above the first item and below the last

struct MenuEntryShape {
  MenuItemKind kind = MenuItemKind::Normal;
  int textWidth = 0;  // the measured width of the item's text
};

struct MenuLayout {
  Size size;
  std::vector<Rect> items;  // one per entry, in menu coordinates
};

// Items 22 high, separators 3, plus 16 in all for the margins; as wide as the widest text + 50,
// + 15 when an item has a submenu arrow. A fixed width (> 0) is kept instead, at least 50.
MenuLayout layoutMenu(const std::vector<MenuEntryShape>& entries, int fixedWidth = 0);

// The menu's top-left corner when it opens at the pointer: moved left or up as far as needed to
// stay inside the work area, but never past its left or top edge.
Point placeMenu(Point pointer, Size menu, Rect workArea);

// The entry under a point in menu coordinates; -1 for none or a separator.
int menuEntryAt(const MenuLayout& layout, const std::vector<MenuEntryShape>& entries, Point p);

}  // namespace tavo
