#include "text/gbk_scan.h"

#include <cstdint>

namespace tavo {

namespace {

bool isLeadByte(char c) { return std::uint8_t(c) >= 0x81 && std::uint8_t(c) <= 0xFE; }

char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether needle stands at pos, unit for unit: each unit of the needle must meet a unit of the
// same length in the text, so a match neither starts nor ends inside a double-byte character.
// Case::Ignore folds single-byte units only; the bytes of a double-byte unit compare exactly.
bool matchesAt(std::string_view text, std::size_t pos, std::string_view needle, Case letterCase) {
  if (text.size() - pos < needle.size()) return false;
  for (std::size_t i = 0; i < needle.size();) {
    std::size_t length = unitLength(needle, i);
    if (unitLength(text, pos + i) != length) return false;
    if (length == 1 && letterCase == Case::Ignore) {
      if (lowerByte(text[pos + i]) != lowerByte(needle[i])) return false;
    } else if (text.compare(pos + i, length, needle, i, length) != 0) {
      return false;
    }
    i += length;
  }
  return true;
}

// First occurrence of needle at or after pos, which lies on a unit boundary.
std::size_t findFromBoundary(std::string_view text, std::string_view needle, std::size_t pos,
                             Case letterCase) {
  for (; text.size() - pos >= needle.size(); pos += unitLength(text, pos)) {
    if (matchesAt(text, pos, needle, letterCase)) return pos;
    if (pos == text.size()) break;
  }
  return npos;
}

}  // namespace

std::size_t unitLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  return isLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

std::size_t findText(std::string_view text, std::string_view needle, std::size_t from,
                     Case letterCase) {
  std::size_t pos = 0;
  while (pos < from && pos < text.size()) pos += unitLength(text, pos);
  return pos < from ? npos : findFromBoundary(text, needle, pos, letterCase);
}

std::size_t findLastText(std::string_view text, std::string_view needle) {
  std::size_t last = npos;
  for (std::size_t pos = 0; text.size() - pos >= needle.size(); pos += unitLength(text, pos)) {
    if (matchesAt(text, pos, needle, Case::Sensitive)) last = pos;
    if (pos == text.size()) break;
  }
  return last;
}

std::string replaceText(std::string_view text, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(text);
  std::string out;
  std::size_t done = 0;  // a match ends on a unit boundary, so searching on from it is sound
  for (std::size_t pos = findFromBoundary(text, what, 0, Case::Sensitive); pos != npos;
       pos = findFromBoundary(text, what, done, Case::Sensitive)) {
    out.append(text, done, pos - done).append(with);
    done = pos + what.size();
  }
  return out.append(text, done);
}

std::string lowerLetters(std::string_view text) {
  std::string out(text);
  for (std::size_t pos = 0; pos < out.size(); pos += unitLength(out, pos)) {
    out[pos] = lowerByte(out[pos]);
  }
  return out;
}

}  // namespace tavo
