#include "catalogue/change_settle.h"

#include <algorithm>

namespace tavo {

void ChangeSettle::noticed(int category, std::int64_t nowMs) {
  if (category < 1 || category > CategoryCount) return;
  Waiting& w = waiting_[category - 1];
  if (!w.waiting) w.first = nowMs;
  w.waiting = true;
  w.last = nowMs;
}

std::int64_t ChangeSettle::dueAt(const Waiting& w) const {
  return std::min(w.last + SettleMs, w.first + MaxWaitMs);
}

std::vector<int> ChangeSettle::due(std::int64_t nowMs) {
  std::vector<int> categories;
  for (int k = 1; k <= CategoryCount; ++k) {
    Waiting& w = waiting_[k - 1];
    if (!w.waiting || dueAt(w) > nowMs) continue;
    w.waiting = false;
    categories.push_back(k);
  }
  return categories;
}

std::int64_t ChangeSettle::nextDueIn(std::int64_t nowMs) const {
  std::int64_t next = -1;
  for (const Waiting& w : waiting_) {
    if (!w.waiting) continue;
    const std::int64_t in = std::max<std::int64_t>(0, dueAt(w) - nowMs);
    next = next < 0 ? in : std::min(next, in);
  }
  return next;
}

}  // namespace tavo
