#include "ui/shown_items.h"

#include <algorithm>

namespace tavo {

void ShownItems::showAll(int count) {
  filtered_ = false;
  total_ = std::max(0, count);
  order_.clear();
  positions_.clear();
}

void ShownItems::showOnly(const std::vector<int>& items, int count) {
  filtered_ = true;
  total_ = std::max(0, count);
  order_.clear();
  positions_.assign(static_cast<std::size_t>(total_), 0);
  for (int item : items) {
    if (item < 1 || item > total_ || positions_[item - 1] != 0) continue;
    order_.push_back(item);
    positions_[item - 1] = static_cast<int>(order_.size());
  }
}

int ShownItems::count() const { return filtered_ ? static_cast<int>(order_.size()) : total_; }

int ShownItems::itemAt(int position) const {
  if (position < 1 || position > count()) return 0;
  return filtered_ ? order_[position - 1] : position;
}

int ShownItems::positionOf(int item) const {
  if (item < 1 || item > total_) return 0;
  return filtered_ ? positions_[item - 1] : item;
}

void ShownItems::appended(int item) {
  total_ = std::max(total_, item);
  if (!filtered_) return;
  positions_.resize(static_cast<std::size_t>(total_), 0);
  order_.push_back(item);
  positions_[item - 1] = static_cast<int>(order_.size());
}

void ShownItems::removed(int index) {
  if (index < 1 || index > total_) return;
  --total_;
  if (!filtered_) return;
  std::erase(order_, index);
  for (int& item : order_) {
    if (item > index) --item;
  }
  positions_.assign(static_cast<std::size_t>(total_), 0);
  for (std::size_t p = 0; p < order_.size(); ++p) positions_[order_[p] - 1] = static_cast<int>(p) + 1;
}

int movedPosition(int position, GridMove move, int columns, int count, int pageRows) {
  if (count <= 0) return 0;
  if (position < 1 || position > count) return move == GridMove::End ? count : 1;
  columns = std::max(1, columns);
  const int page = columns * std::max(1, pageRows);
  int to = position;
  switch (move) {
    case GridMove::Left: to = position - 1; break;
    case GridMove::Right: to = position + 1; break;
    case GridMove::Up: to = position - columns; break;
    case GridMove::Down: to = position + columns; break;
    case GridMove::Home: to = 1; break;
    case GridMove::End: to = count; break;
    case GridMove::PageUp: to = position - page; break;
    case GridMove::PageDown: to = position + page; break;
  }
  // Up stops in the first row. Down from above the last row reaches the last cell when the
  // last row is too short to hold the column; from the last row it stays.
  if (move == GridMove::Up && to < 1) return position;
  if (move == GridMove::Down && to > count) {
    return (count - 1) / columns > (position - 1) / columns ? count : position;
  }
  return std::clamp(to, 1, count);
}

}  // namespace tavo
