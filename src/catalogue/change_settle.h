#pragma once
// Notices of changed category folders gathered into reloads. A category is reloaded once its
// folder has been quiet for SettleMs, or MaxWaitMs after the first notice not yet reloaded,
// whichever comes first: a thousand files copied in make one reload when the copy ends (and one
// every MaxWaitMs while it goes on), never one per file. SettleMs is short: one file copied in
// wakes the watch two or three times within a few milliseconds, and the user is to see it well
// within a tenth of a second.
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/category.h"

namespace tavo {

class ChangeSettle {
 public:
  static constexpr std::int64_t SettleMs = 30;
  static constexpr std::int64_t MaxWaitMs = 800;

  // The folder of category 1..4 changed at nowMs (a monotonic clock).
  void noticed(int category, std::int64_t nowMs);
  // The categories to reload now, each once; they wait no more.
  std::vector<int> due(std::int64_t nowMs);
  // Milliseconds until the next category is due (0: now); -1 when none waits.
  std::int64_t nextDueIn(std::int64_t nowMs) const;

 private:
  struct Waiting {
    bool waiting = false;
    std::int64_t first = 0;
    std::int64_t last = 0;
  };
  std::int64_t dueAt(const Waiting& w) const;

  std::array<Waiting, CategoryCount> waiting_;
};

}  // namespace tavo
