#pragma once
// How well a typed text matches an entry: against its caption, the caption's pinyin (syllables
// joined, "weixin" for 微信), its initials ("wx") and its target path. Letters match without
// regard to ASCII case. A Han character matches on any of its readings, so 行 answers to both
// "xing" and "hang"; the readings of a name are never multiplied out: a small automaton walks
// the caption's characters and the typed text together, its work bounded by their product.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/pinyin.h"

namespace tavo {

// One character of a caption, as the matcher sees it.
struct CaptionChar {
  char32_t codePoint = 0;             // ASCII letters in lower case
  std::uint32_t initials = 0;         // bit k: some reading starts with 'a' + k
  std::span<const SyllableId> readings;
};

// What an entry is matched on, prepared once when the entry is shown.
struct SearchKey {
  std::vector<CaptionChar> caption;
  std::u32string target;  // ASCII letters in lower case
  // Bit k: the letter 'a' + k occurs in the caption; in the caption or its readings; in the
  // target. A typed letter missing from a mask rules that way of matching out at once.
  std::uint32_t captionLetters = 0;
  std::uint32_t readingLetters = 0;
  std::uint32_t targetLetters = 0;
  // The longest typed text that can spell the caption: each character by its longest reading or
  // by itself. A longer text matches no way but the target, so the matcher's work on it does
  // not grow with the text.
  std::size_t longestSpelling = 0;
};

SearchKey makeSearchKey(std::string_view caption, std::string_view target);

// A typed text, prepared once a keystroke.
struct SearchQuery {
  std::u32string text;    // ASCII letters in lower case
  std::u32string pinyin;  // the same without the apostrophes an input method puts between
                          // syllables while composing ("ni'hao")
  std::uint32_t letters = 0;  // the letters of text, as in SearchKey
};

SearchQuery makeSearchQuery(std::string_view typed);

// Better matches first; an empty query is matched by every entry as a caption prefix.
enum class MatchRank : std::uint8_t {
  CaptionPrefix,
  InitialsPrefix,
  PinyinPrefix,
  Substring,  // of the caption, its initials or its pinyin, starting at any character
  Target,
  None,
};

// Room the matcher reuses between calls, so a filter over many entries does not allocate.
struct MatchScratch {
  std::vector<std::uint8_t> reached;
};

MatchRank matchRank(const SearchKey& key, const SearchQuery& query, MatchScratch& scratch);

}  // namespace tavo
