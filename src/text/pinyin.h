#pragma once
// The Mandarin readings of Han characters, for matching typed pinyin against names. Readings are
// toneless and lower case ("le" and "yue" for 乐); ü is spelled both "v" and "u". The table is
// generated at build time from the Unicode Han database (scripts/gen_pinyin_table.py) and
// holds every Han character of GB18030 that has a reading; a character may have several.
#include <cstdint>
#include <span>
#include <string_view>

namespace tavo {

// A syllable, by its number in the table.
using SyllableId = std::uint16_t;

// The readings of a code point; empty for one without (ASCII, punctuation, unknown Han).
std::span<const SyllableId> pinyinReadings(char32_t codePoint);

// The spelling of a syllable ("zhong"); empty for a number outside the table.
std::string_view syllableText(SyllableId id);

}  // namespace tavo
