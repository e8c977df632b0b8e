#include "ui/icon_grid_geometry.h"

#include <algorithm>

namespace tavo {

namespace {

int pitchX(const IconGridMetrics& g) { return g.cellWidth + g.gap; }
int pitchY(const IconGridMetrics& g) { return g.cellHeight + g.gap; }

// The 1-based slot along one axis, or 0 when the coordinate falls in a gap or the margin.
int slotAt(int coordinate, int cell, int gap) {
  int pitch = cell + gap;
  if (coordinate < gap || pitch <= 0) return 0;
  int offset = coordinate - gap;
  if (offset % pitch >= cell) return 0;
  return offset / pitch + 1;
}

}  // namespace

int gridColumns(const IconGridMetrics& grid) {
  if (pitchX(grid) <= 0) return 1;
  return std::max(1, grid.width / pitchX(grid));
}

Rect gridCell(const IconGridMetrics& grid, int index, int scroll) {
  int columns = gridColumns(grid);
  int column = (index - 1) % columns + 1;
  int row = (index - 1) / columns + 1;
  return {(column - 1) * pitchX(grid) + grid.gap, (row - 1) * pitchY(grid) + grid.gap - scroll,
          grid.cellWidth, grid.cellHeight};
}

int gridItemAt(const IconGridMetrics& grid, Point p, int scroll, int count) {
  if (p.x < 0 || p.y < 0 || p.x >= grid.width || p.y >= grid.height) return 0;
  int column = slotAt(p.x, grid.cellWidth, grid.gap);
  int row = slotAt(p.y + scroll, grid.cellHeight, grid.gap);
  int columns = gridColumns(grid);
  if (column == 0 || row == 0 || column > columns) return 0;
  int index = (row - 1) * columns + column;
  return index <= count ? index : 0;
}

int gridContentHeight(const IconGridMetrics& grid, int count) {
  if (count <= 0) return 0;
  int rows = (count + gridColumns(grid) - 1) / gridColumns(grid);
  return rows * pitchY(grid);
}

int gridMaxScroll(const IconGridMetrics& grid, int count) {
  return std::max(0, gridContentHeight(grid, count) - grid.height);
}

Rect deleteCorner(Rect cell) { return {cell.right() - 23, cell.y + 2, 23, 22}; }

Rect deleteMark(Rect cell) { return {cell.right() - 23, cell.y + 3, 22, 22}; }

}  // namespace tavo
