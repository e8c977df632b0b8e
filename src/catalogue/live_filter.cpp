#include "catalogue/live_filter.h"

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

const std::vector<int>& LiveFilter::order(const std::vector<std::string>& shortcuts,
                                          const std::vector<std::string>& targets,
                                          std::string_view typed) {
  prepare(shortcuts, targets);
  const SearchQuery query = makeSearchQuery(typed);
  ranked_.resize(static_cast<std::size_t>(MatchRank::None));
  for (std::vector<int>& bucket : ranked_) bucket.clear();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const MatchRank rank = matchRank(keys_[i], query, scratch_);
    if (rank != MatchRank::None) {
      ranked_[static_cast<std::size_t>(rank)].push_back(static_cast<int>(i) + 1);
    }
  }
  order_.clear();
  for (const std::vector<int>& bucket : ranked_) order_.insert(order_.end(), bucket.begin(), bucket.end());
  return order_;
}

}  // namespace tavo
