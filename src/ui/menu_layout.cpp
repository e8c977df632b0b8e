#include "ui/menu_layout.h"

#include <algorithm>

namespace tavo {

MenuLayout layoutMenu(const std::vector<MenuEntryShape>& entries, int fixedWidth) {
  int widest = 0;
  bool arrow = false;
  for (const MenuEntryShape& entry : entries) {
    if (entry.kind == MenuItemKind::Separator) continue;
    widest = std::max(widest, entry.textWidth);
    arrow = arrow || entry.kind == MenuItemKind::Submenu;
  }
  MenuLayout layout;
  layout.size.width = fixedWidth > 0 ? std::max(fixedWidth, 50) : widest + 50 + (arrow ? 15 : 0);
  int y = MenuMargin;
  for (const MenuEntryShape& entry : entries) {
    int height = entry.kind == MenuItemKind::Separator ? MenuSeparatorHeight : MenuItemHeight;
    layout.items.push_back({0, y, layout.size.width, height});
    y += height;
  }
  layout.size.height = y + MenuMargin;
  return layout;
}

Point placeMenu(Point pointer, Size menu, Rect workArea) {
  Point at = pointer;
  if (at.x + menu.width > workArea.right()) at.x = workArea.right() - menu.width;
  if (at.y + menu.height > workArea.bottom()) at.y = workArea.bottom() - menu.height;
  at.x = std::max(at.x, workArea.x);
  at.y = std::max(at.y, workArea.y);
  return at;
}

int menuEntryAt(const MenuLayout& layout, const std::vector<MenuEntryShape>& entries, Point p) {
  for (std::size_t i = 0; i < layout.items.size() && i < entries.size(); ++i) {
    if (layout.items[i].contains(p)) {
      return entries[i].kind == MenuItemKind::Separator ? -1 : static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace tavo
