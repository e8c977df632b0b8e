#include "catalogue/entry_match.h"

#include <algorithm>

#include "text/gb18030_char.h"

namespace tavo {
namespace {

char32_t lowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

bool isSmallLetter(char32_t c) { return c >= U'a' && c <= U'z'; }

// The code points of a GB18030 text; bytes that form no character read as U+FFFD.
template <typename Each>
void forEachChar(std::string_view gb, Each each) {
  for (std::size_t pos = 0; pos < gb.size();) {
    const DecodedChar c = decodeGbChar(gb, pos);
    each(c.valid ? c.codePoint : U'\uFFFD');
    pos += std::max<std::size_t>(c.length, 1);
  }
}

std::u32string loweredChars(std::string_view gb) {
  std::u32string out;
  out.reserve(gb.size());
  forEachChar(gb, [&](char32_t c) { out.push_back(lowerAscii(c)); });
  return out;
}

// One typed character stands for a caption character: the character itself, or the first
// letter of one of its readings.
bool standsFor(const CaptionChar& c, char32_t typed) {
  return c.codePoint == typed ||
         (isSmallLetter(typed) && (c.initials >> (typed - U'a') & 1u) != 0);
}

bool initialsAt(const std::vector<CaptionChar>& caption, std::size_t start,
                std::u32string_view typed) {
  if (typed.size() > caption.size() - start) return false;
  for (std::size_t j = 0; j < typed.size(); ++j) {
    if (!standsFor(caption[start + j], typed[j])) return false;
  }
  return true;
}

bool anyInitials(const std::vector<CaptionChar>& caption, std::u32string_view typed) {
  for (std::size_t start = 0; start + typed.size() <= caption.size(); ++start) {
    if (initialsAt(caption, start, typed)) return true;
  }
  return false;
}

bool spells(std::string_view syllable, std::u32string_view typed) {
  return std::equal(syllable.begin(), syllable.end(), typed.begin(), typed.end(),
                    [](char s, char32_t t) { return static_cast<char32_t>(s) == t; });
}

// How far the typed text spells the caption: from its first character, or from any.
struct Spelling {
  bool fromFirst = false;
  bool fromAny = false;
};

constexpr std::uint8_t FromFirst = 1, FromAny = 2;

// Whether the typed text spells the caption's characters one after another, each by a whole
// reading or by the character itself, the last one possibly by the beginning of a reading.
// reached[j][i] says which starts spell the first j typed characters with caption character i
// next; the work is bounded by the product of the two lengths and the readings per character.
Spelling spelled(const std::vector<CaptionChar>& caption, std::u32string_view typed,
                 MatchScratch& scratch) {
  Spelling result;
  const std::size_t n = caption.size(), m = typed.size();
  if (n == 0 || m == 0) return result;
  std::vector<std::uint8_t>& reached = scratch.reached;
  reached.assign((m + 1) * (n + 1), 0);
  auto at = [n](std::size_t j, std::size_t i) { return j * (n + 1) + i; };
  std::fill(reached.begin(), reached.begin() + static_cast<std::ptrdiff_t>(n), FromAny);
  reached[at(0, 0)] |= FromFirst;
  auto done = [&result](std::uint8_t starts) {
    result.fromFirst |= (starts & FromFirst) != 0;
    result.fromAny = true;
    return result.fromFirst;
  };
  for (std::size_t j = 0; j < m; ++j) {
    const std::u32string_view rest = typed.substr(j);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint8_t starts = reached[at(j, i)];
      const CaptionChar& c = caption[i];
      if (starts == 0 || !standsFor(c, rest[0])) continue;
      if (c.codePoint == rest[0]) {
        if (rest.size() == 1 && done(starts)) return result;
        if (rest.size() > 1) reached[at(j + 1, i + 1)] |= starts;
      }
      for (const SyllableId id : c.readings) {
        const std::string_view syllable = syllableText(id);
        if (syllable.size() >= rest.size()) {
          if (spells(syllable.substr(0, rest.size()), rest) && done(starts)) return result;
        } else if (spells(syllable, rest.substr(0, syllable.size()))) {
          reached[at(j + syllable.size(), i + 1)] |= starts;
        }
      }
    }
  }
  return result;
}

std::uint32_t letterBit(char32_t c) { return isSmallLetter(c) ? 1u << (c - U'a') : 0; }

std::uint32_t lettersOf(std::u32string_view text) {
  std::uint32_t letters = 0;
  for (const char32_t c : text) letters |= letterBit(c);
  return letters;
}

}  // namespace

SearchKey makeSearchKey(std::string_view caption, std::string_view target) {
  SearchKey key;
  forEachChar(caption, [&](char32_t c) {
    CaptionChar one;
    one.codePoint = lowerAscii(c);
    one.readings = pinyinReadings(c);
    key.captionLetters |= letterBit(one.codePoint);
    std::size_t longest = 1;
    for (const SyllableId id : one.readings) {
      const std::string_view syllable = syllableText(id);
      longest = std::max(longest, syllable.size());
      if (syllable.empty()) continue;
      one.initials |= letterBit(static_cast<char32_t>(syllable[0]));
      for (const char letter : syllable) key.readingLetters |= letterBit(static_cast<char32_t>(letter));
    }
    key.caption.push_back(one);
    key.longestSpelling += longest;
  });
  key.readingLetters |= key.captionLetters;
  key.target = loweredChars(target);
  key.targetLetters = lettersOf(key.target);
  return key;
}

SearchQuery makeSearchQuery(std::string_view typed) {
  SearchQuery query;
  query.text = loweredChars(typed);
  query.pinyin = query.text;
  std::erase(query.pinyin, U'\'');
  query.letters = lettersOf(query.text);
  return query;
}

MatchRank matchRank(const SearchKey& key, const SearchQuery& query, MatchScratch& scratch) {
  const std::u32string_view text = query.text, pinyin = query.pinyin;
  const std::vector<CaptionChar>& caption = key.caption;
  const bool literal = (query.letters & ~key.captionLetters) == 0 && text.size() <= caption.size();
  auto literalAt = [&](std::size_t start) {
    return std::equal(text.begin(), text.end(), caption.begin() + static_cast<std::ptrdiff_t>(start),
                      [](char32_t t, const CaptionChar& c) { return t == c.codePoint; });
  };
  if (literal && literalAt(0)) return MatchRank::CaptionPrefix;
  Spelling spelling;
  const bool readings = !pinyin.empty() && pinyin.size() <= key.longestSpelling &&
                        (query.letters & ~key.readingLetters) == 0;
  if (readings) {
    if (initialsAt(caption, 0, pinyin)) return MatchRank::InitialsPrefix;
    spelling = spelled(caption, pinyin, scratch);
    if (spelling.fromFirst) return MatchRank::PinyinPrefix;
  }
  for (std::size_t start = 1; literal && start + text.size() <= caption.size(); ++start) {
    if (literalAt(start)) return MatchRank::Substring;
  }
  if (readings && (spelling.fromAny || anyInitials(caption, pinyin))) return MatchRank::Substring;
  if (text.size() <= key.target.size() && (query.letters & ~key.targetLetters) == 0 &&
      key.target.find(text) != std::u32string::npos) {
    return MatchRank::Target;
  }
  return MatchRank::None;
}

}  // namespace tavo
