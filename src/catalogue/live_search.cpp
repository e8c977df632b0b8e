#include "catalogue/live_search.h"

#include <algorithm>

namespace tavo {
namespace {

std::string_view typedPart(std::string_view text) { return text == SearchPrompt ? "" : text; }

}  // namespace

// The filter's order (how well each matches, then how often and lately each was run), with the
// entries whose target is gone moved after the others, each group keeping that order.
std::vector<int> LiveSearch::matches(std::string_view text) {
  const std::vector<std::string>& list = store_.listOf(currentCategory_);
  const std::int64_t now = runs_.now();
  std::vector<int> order = filter_.order(list, targets_.targetsOf(list), text, [&](int position) {
    return runs_.countOf(list[position - 1], now);
  });
  const std::vector<bool> missing = store_.missingOf(currentCategory_);
  std::stable_partition(order.begin(), order.end(), [&missing](int item) {
    return item > static_cast<int>(missing.size()) || !missing[item - 1];
  });
  return order;
}

void LiveSearch::textChanged(std::string_view text) {
  text = typedPart(text);
  shownText_ = std::string(text);
  if (text.empty()) {
    grid_.showAll();
    return;
  }
  grid_.showOnly(matches(text));
}

void LiveSearch::entriesChanged() {
  if (!shownText_.empty()) grid_.showAgain(matches(shownText_));
}

// A view made for another text (typed faster than it was shown, or since replaced by a load)
// is made afresh before anything is chosen from it, and its selection goes with it.
int LiveSearch::entryToRun(std::string_view text) {
  text = typedPart(text);
  const bool current = text == shownText_ && grid_.filtered() == !text.empty();
  if (!current) {
    textChanged(text);
  } else if (const int selected = grid_.keyboardSelection()) {
    return selected;
  }
  return text.empty() ? 0 : grid_.firstShown();
}

bool LiveSearch::clear() {
  const bool hadFilter = !shownText_.empty() || grid_.filtered();
  shownText_.clear();
  grid_.showAll();
  return hadFilter;
}

}  // namespace tavo
