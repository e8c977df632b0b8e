#include "catalogue/live_filter.h"

#include <algorithm>

#include "text/path_text.h"

namespace tavo {

void LiveFilter::prepare(const std::vector<std::string>& shortcuts,
                         const std::vector<std::string>& targets) {
  if (shortcuts == shortcuts_ && targets == targets_) return;
  shortcuts_ = shortcuts;
  targets_ = targets;
  keys_.clear();
  keys_.reserve(shortcuts.size());
  for (std::size_t i = 0; i < shortcuts.size(); ++i) {
    keys_.push_back(makeSearchKey(entryName(shortcuts[i]),
                                  i < targets.size() ? std::string_view(targets[i]) : ""));
  }
}

bool shownBefore(const MatchStanding& a, const MatchStanding& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  if (a.runCount != b.runCount) return a.runCount > b.runCount;
  return a.position < b.position;
}

const std::vector<int>& LiveFilter::order(const std::vector<std::string>& shortcuts,
                                          const std::vector<std::string>& targets,
                                          std::string_view typed, const RunCountAt& runCount) {
  prepare(shortcuts, targets);
  const SearchQuery query = makeSearchQuery(typed);
  const bool counted = runCount && !typed.empty();
  matches_.clear();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const MatchRank rank = matchRank(keys_[i], query, scratch_);
    if (rank == MatchRank::None) continue;
    const int position = static_cast<int>(i) + 1;
    matches_.push_back({rank, counted ? runCount(position) : 0.0, position});
  }
  std::sort(matches_.begin(), matches_.end(), shownBefore);
  order_.clear();
  for (const MatchStanding& match : matches_) order_.push_back(match.position);
  return order_;
}

}  // namespace tavo
