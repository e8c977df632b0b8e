#pragma once
// The live filter of the loaded category: which of its entries the grid shows for a typed text,
// and in which order (see MatchStanding). It works on the entries already loaded and reads
// nothing from disk; the search keys of a category are prepared once and kept until its
// entries change.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_match.h"

namespace tavo {

// What puts one match before another, compared key by key in this order:
// 1. rank: how well the text matches (MatchRank, better first);
// 2. runCount: how often and how lately the entry was run (the decaying count of
//    run_counts.h, more first), so among equal matches the entry used most comes first;
// 3. position: the category's order.
struct MatchStanding {
  MatchRank rank = MatchRank::None;
  double runCount = 0;
  int position = 0;  // 1-based, in the category
};

bool shownBefore(const MatchStanding& a, const MatchStanding& b);

// The run count of the entry at a 1-based position of the category.
using RunCountAt = std::function<double(int position)>;

class LiveFilter {
 public:
  // The 1-based positions in `shortcuts` of the entries that match typed, in shown order.
  // targets[i] is the target of shortcuts[i] (missing ones count as empty). An empty text
  // shows every entry in the category's order. runCount is asked for the matches of a text
  // only; without it every entry counts 0.
  const std::vector<int>& order(const std::vector<std::string>& shortcuts,
                                const std::vector<std::string>& targets, std::string_view typed,
                                const RunCountAt& runCount = {});

 private:
  void prepare(const std::vector<std::string>& shortcuts, const std::vector<std::string>& targets);

  std::vector<std::string> shortcuts_;
  std::vector<std::string> targets_;
  std::vector<SearchKey> keys_;
  std::vector<MatchStanding> matches_;
  std::vector<int> order_;
  MatchScratch scratch_;
};

}  // namespace tavo
