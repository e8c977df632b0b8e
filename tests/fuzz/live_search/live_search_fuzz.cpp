// Any bytes as a caption, a target and a typed text (split at the first two zero bytes). Besides
// faults and hangs it stops when an entry is not found by its own caption or its own target, or
// when the filter shows an entry twice or one that is not there.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_match.h"
#include "catalogue/live_filter.h"

namespace {

std::string_view nextPart(std::string_view& rest) {
  const std::size_t zero = rest.find('\0');
  const std::string_view part = rest.substr(0, zero);
  rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view caption = nextPart(rest), target = nextPart(rest), typed = rest;
  tavo::MatchScratch scratch;
  const tavo::SearchKey key = tavo::makeSearchKey(caption, target);
  (void)tavo::matchRank(key, tavo::makeSearchQuery(typed), scratch);
  if (tavo::matchRank(key, tavo::makeSearchQuery(caption), scratch) != tavo::MatchRank::CaptionPrefix) {
    __builtin_trap();
  }
  if (tavo::matchRank(key, tavo::makeSearchQuery(target), scratch) == tavo::MatchRank::None) {
    __builtin_trap();
  }
  const std::vector<std::string> shortcuts = {"C:\\t\\" + std::string(caption) + ".lnk",
                                              "C:\\t\\" + std::string(typed) + ".lnk"};
  const std::vector<std::string> targets = {std::string(target), std::string(caption)};
  tavo::LiveFilter filter;
  const std::vector<int>& order = filter.order(shortcuts, targets, typed);
  const std::set<int> distinct(order.begin(), order.end());
  if (distinct.size() != order.size()) __builtin_trap();
  for (int index : order) {
    if (index < 1 || index > 2) __builtin_trap();
  }
  return 0;
}
