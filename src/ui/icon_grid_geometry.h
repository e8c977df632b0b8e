#pragma once
// Where the cells of an icon list lie and which item a point falls on. Coordinates are relative
// to the list's own rectangle; scroll is how far the content has been scrolled up.
#include "ui/geometry.h"

namespace tavo {

struct IconGridMetrics {
  int width = 0;   // the list's width
  int height = 0;  // the list's height
  int cellWidth = 73;
  int cellHeight = 73;
  int gap = 10;  // between cells, and the margin at the left and the top
};

// width div (cell width + gap), but never below one: a list narrower than one cell still
// lays its items out in a single column instead of dividing by zero.
int gridColumns(const IconGridMetrics& grid);

// The cell of item index (1-based) in column c, row r: x = (c-1)(cw+gap)+gap,
// y = (r-1)(ch+gap)+gap-scroll.
Rect gridCell(const IconGridMetrics& grid, int index, int scroll);

// The item whose cell holds the point, 0 for a gap, the margin or a cell past the last item.
int gridItemAt(const IconGridMetrics& grid, Point p, int scroll, int count);

// Height from the list's top to the bottom of the last row of count items: the margin above the
// first row and every row with the gap before it.
int gridContentHeight(const IconGridMetrics& grid, int count);

// The largest scroll that still shows content (0 when every row fits).
int gridMaxScroll(const IconGridMetrics& grid, int count);

// The part of a cell that deletes its item while the delete corner is on: 2 to 23 pixels below
// the cell's top and less than 24 pixels from its right edge.
Rect deleteCorner(Rect cell);

// Where the 22 x 22 delete mark is drawn: (right - 23, top + 3).
Rect deleteMark(Rect cell);

}  // namespace tavo
