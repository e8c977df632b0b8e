#include "text/pinyin.h"

#include <algorithm>
#include <iterator>

namespace tavo {
namespace {

// Consecutive code points whose reading sets are kCells[cell .. cell + count).
struct PinyinRun {
  char32_t first;
  std::uint32_t count;
  std::uint32_t cell;
};

#include "generated/pinyin_table.inc"

}  // namespace

std::span<const SyllableId> pinyinReadings(char32_t codePoint) {
  const auto after = std::upper_bound(std::begin(kRuns), std::end(kRuns), codePoint,
                                      [](char32_t c, const PinyinRun& run) { return c < run.first; });
  if (after == std::begin(kRuns)) return {};
  const PinyinRun& run = *(after - 1);
  if (codePoint - run.first >= run.count) return {};
  const std::uint16_t set = kCells[run.cell + (codePoint - run.first)];
  return {kSetMembers + kSetStarts[set], kSetMembers + kSetStarts[set + 1]};
}

std::string_view syllableText(SyllableId id) {
  if (id + 1u >= std::size(kSyllableStarts)) return {};
  return std::string_view(kSyllableText + kSyllableStarts[id],
                          kSyllableStarts[id + 1] - kSyllableStarts[id]);
}

}  // namespace tavo
