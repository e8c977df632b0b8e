#include "ui/cell_layout.h"

#include <algorithm>

#include "ui/ui_icon_list.h"

namespace tavo {

namespace {

constexpr int Inset = 4;  // from the cell's edge where a part stands at an edge

int centred(int start, int room, int size) { return start + (room - size) / 2; }

}  // namespace

CellParts layoutCell(Rect cell, IconLayout layout, Size icon, Size caption, int gap) {
  caption.width = std::min(caption.width, cell.width);
  CellParts parts;
  int midX = 0;
  switch (layout) {
    case IconLayout::IconLeftOfCaption:
    case IconLayout::CaptionLeftOfIcon: {
      int width = std::min(cell.width, icon.width + gap + caption.width);
      int left = centred(cell.x, cell.width, width);
      bool iconFirst = layout == IconLayout::IconLeftOfCaption;
      int iconX = iconFirst ? left : left + width - icon.width;
      int captionX = iconFirst ? left + icon.width + gap : left;
      parts.icon = {iconX, centred(cell.y, cell.height, icon.height), icon.width, icon.height};
      parts.caption = {captionX, centred(cell.y, cell.height, caption.height),
                       std::min(caption.width, cell.right() - captionX), caption.height};
      return parts;
    }
    case IconLayout::IconAtLeft:
    case IconLayout::CaptionAtLeft: {
      bool iconLeft = layout == IconLayout::IconAtLeft;
      int iconX = iconLeft ? cell.x + Inset : cell.right() - Inset - icon.width;
      int restX = iconLeft ? iconX + icon.width + gap : cell.x;
      int restWidth = iconLeft ? cell.right() - restX : iconX - gap - cell.x;
      parts.icon = {iconX, centred(cell.y, cell.height, icon.height), icon.width, icon.height};
      parts.caption = {restX, centred(cell.y, cell.height, caption.height),
                       std::max(0, std::min(restWidth, caption.width)), caption.height};
      return parts;
    }
    case IconLayout::Overlaid:
      parts.icon = {centred(cell.x, cell.width, icon.width), centred(cell.y, cell.height, icon.height),
                    icon.width, icon.height};
      parts.caption = {centred(cell.x, cell.width, caption.width),
                       centred(cell.y, cell.height, caption.height), caption.width, caption.height};
      return parts;
    case IconLayout::IconAtTop:
    case IconLayout::IconAboveCaption:
    default: {
      int top = layout == IconLayout::IconAtTop
                    ? cell.y + Inset
                    : centred(cell.y, cell.height, icon.height + gap + caption.height);
      midX = centred(cell.x, cell.width, icon.width);
      parts.icon = {midX, top, icon.width, icon.height};
      parts.caption = {centred(cell.x, cell.width, caption.width), top + icon.height + gap,
                       caption.width, caption.height};
      return parts;
    }
  }
}

}  // namespace tavo
