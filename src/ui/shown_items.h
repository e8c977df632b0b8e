#pragma once
// Which items of an icon list are shown, and in which order: all of them in their own order, or
// a chosen few (a live filter's matches, best first). Items keep their indexes (1-based)
// whatever is shown, so events and commands name the same entry; only the cells move.
#include <vector>

namespace tavo {

class ShownItems {
 public:
  void showAll(int count);
  // The items to show, in order; indexes outside 1..count and repeats are left out.
  void showOnly(const std::vector<int>& items, int count);
  bool filtered() const { return filtered_; }

  int count() const;
  // The item in cell position (1-based); 0 for a position not shown.
  int itemAt(int position) const;
  // The cell position of an item; 0 for an item not shown.
  int positionOf(int item) const;

  // An item was appended: shown, at the end, even while filtered (it was just added).
  void appended(int item);
  // Item index was removed: later items move down by one.
  void removed(int index);

 private:
  bool filtered_ = false;
  int total_ = 0;
  std::vector<int> order_;      // while filtered: the shown items in order
  std::vector<int> positions_;  // while filtered: position of item i at [i - 1], 0 when hidden
};

// Keys that move a keyboard selection through the shown cells.
enum class GridMove { Left, Right, Up, Down, Home, End, PageUp, PageDown };

// The position a move leads to from position (0: nothing selected yet, any move selects the
// first cell, End the last). Moves stop at the first and last cells; a page is pageRows rows.
int movedPosition(int position, GridMove move, int columns, int count, int pageRows);

}  // namespace tavo
