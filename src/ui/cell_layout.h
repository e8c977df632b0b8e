#pragma once
// Where an icon list cell puts its icon and its caption.
#include "ui/geometry.h"

namespace tavo {

enum class IconLayout;

struct CellParts {
  Rect icon;
  Rect caption;  // clipped to the cell's width
};

// `icon` is the icon's drawn size, `caption` the caption's measured size, `gap` the space
// between the two.
CellParts layoutCell(Rect cell, IconLayout layout, Size icon, Size caption, int gap);

}  // namespace tavo
