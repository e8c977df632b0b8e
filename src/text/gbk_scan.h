#pragma once
// Scans over GB18030/GBK text that step over a double-byte character whole: a lead byte
// 0x81-0xFE takes the next byte with it, so the second byte of a character is never split off
// or matched on its own. A four-byte form is stepped over as two such units, which keeps it
// whole as well.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::size_t npos = std::string_view::npos;

// Length of the unit starting at pos: 2 for a lead byte followed by another byte, else 1;
// 0 at or past the end.
std::size_t unitLength(std::string_view text, std::size_t pos);

enum class Case { Sensitive, Ignore };

// First occurrence of needle that starts on a unit boundary at or after from (from itself is
// moved to the next unit boundary when it falls inside a unit). npos when there is none.
// A match also ends on a unit boundary: its units are the needle's units.
// Case::Ignore folds ASCII letters only. An empty needle is found at from.
std::size_t findText(std::string_view text, std::string_view needle, std::size_t from = 0,
                     Case letterCase = Case::Sensitive);

// Last occurrence of needle on a unit boundary, npos when there is none.
std::size_t findLastText(std::string_view text, std::string_view needle);

// Every occurrence of what (found as findText finds it, left to right, not overlapping)
// replaced by with. An empty what changes nothing.
std::string replaceText(std::string_view text, std::string_view what, std::string_view with);

// ASCII capital letters made small; the second byte of a double-byte character is left alone.
std::string lowerLetters(std::string_view text);

}  // namespace tavo
