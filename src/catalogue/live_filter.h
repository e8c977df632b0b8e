#pragma once
// The live filter of the loaded category: which of its entries the grid shows for a typed text,
// best matches first (see MatchRank), ties in the category's order. It works on the entries
// already loaded and reads nothing from disk; the search keys of a category are prepared once
// and kept until its entries change.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_match.h"

namespace tavo {

class LiveFilter {
 public:
  // The 1-based positions in `shortcuts` of the entries that match typed, in shown order.
  // targets[i] is the target of shortcuts[i] (missing ones count as empty). An empty text
  // shows every entry in the category's order.
  const std::vector<int>& order(const std::vector<std::string>& shortcuts,
                                const std::vector<std::string>& targets, std::string_view typed);

 private:
  void prepare(const std::vector<std::string>& shortcuts, const std::vector<std::string>& targets);

  std::vector<std::string> shortcuts_;
  std::vector<std::string> targets_;
  std::vector<SearchKey> keys_;
  std::vector<std::vector<int>> ranked_;
  std::vector<int> order_;
  MatchScratch scratch_;
};

}  // namespace tavo
