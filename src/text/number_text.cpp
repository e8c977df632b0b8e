#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/gb18030_char.h"
#include "text/gbk_scan.h"

namespace tavo {

namespace {

// The text with full-width forms (U+FF01-U+FF5E) and the ideographic space made ASCII.
std::string asciiForms(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedChar c = decodeGbChar(text, pos);
    if (c.valid && c.codePoint >= 0xFF01 && c.codePoint <= 0xFF5E) {
      out += char(c.codePoint - 0xFEE0);
    } else if (c.valid && c.codePoint == 0x3000) {
      out += ' ';
    } else {
      out.append(text, pos, c.length);
    }
    pos += c.length;
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits from pos on. scale counts the places of the value's leading digit: +1 for each
// integer digit from the first non-zero one, -1 for each fraction zero before it.
std::size_t skipDigits(std::string_view s, std::size_t pos, bool fraction, long& scale,
                       bool& nonZeroSeen) {
  for (; pos < s.size() && isDigit(s[pos]); ++pos) {
    nonZeroSeen = nonZeroSeen || s[pos] != '0';
    if (!fraction && nonZeroSeen) ++scale;
    if (fraction && !nonZeroSeen) --scale;
  }
  return pos;
}

// End of an exponent part starting at pos ("e", optional sign, at least one digit), or pos
// when there is none; its value, capped far beyond any double, goes to exponent.
std::size_t skipExponent(std::string_view s, std::size_t pos, long& exponent) {
  if (pos >= s.size() || (s[pos] != 'e' && s[pos] != 'E')) return pos;
  std::size_t i = pos + 1;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i >= s.size() || !isDigit(s[i])) return pos;
  for (; i < s.size() && isDigit(s[i]); ++i) {
    exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
  }
  if (negative) exponent = -exponent;
  return i;
}

// The decimal reading of the C library: blanks, a sign, digits with an optional point, an
// optional exponent. Hexadecimal forms, infinities and NaNs are not read, so every platform's
// library gives the same value.
double readDecimal(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size() && isBlank(s[pos])) ++pos;
  const bool negative = pos < s.size() && s[pos] == '-';
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  const std::size_t start = pos;
  long scale = 0;
  bool nonZeroSeen = false;
  pos = skipDigits(s, pos, false, scale, nonZeroSeen);
  std::size_t digits = pos - start;
  if (pos < s.size() && s[pos] == '.') {
    const std::size_t fractionStart = pos + 1;
    pos = skipDigits(s, fractionStart, true, scale, nonZeroSeen);
    digits += pos - fractionStart;
  }
  if (digits == 0) return 0.0;
  long exponent = 0;
  const std::size_t end = skipExponent(s, pos, exponent);
  double value = 0.0;
  const auto result = std::from_chars(s.data() + start, s.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) value = scale + exponent > 0 ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

std::uint32_t radixOf(NumberBase base) {
  switch (base) {
    case NumberBase::Hexadecimal: return 16;
    case NumberBase::Octal: return 8;
    case NumberBase::Binary: return 2;
    case NumberBase::Decimal: break;
  }
  return 10;
}

// Digit value of a lower-case character in hexadecimal, 16 for any other character.
std::uint32_t hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return std::uint32_t(c - '0');
  if (c >= 'a' && c <= 'f') return std::uint32_t(c - 'a' + 10);
  return 16;
}

}  // namespace

double number(std::string_view text) { return readDecimal(asciiForms(text)); }

std::int32_t textToNumber(std::string_view text, NumberBase base) {
  const std::uint32_t radix = radixOf(base);
  const std::string lower = lowerLetters(text);
  // Horner's rule gives the sum of digit x radix^k, k counted from the right; a character that
  // is not a digit counts as 0 there. Unsigned arithmetic wraps as the 32-bit sum does.
  std::uint32_t sum = 0;
  for (std::size_t pos = 0; pos < lower.size(); pos += unitLength(lower, pos)) {
    const std::uint32_t digit = unitLength(lower, pos) == 1 ? hexDigitValue(lower[pos]) : 16;
    sum = sum * radix + (digit < radix ? digit : 0);
  }
  return std::int32_t(sum);
}

std::string hexToBytes(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 2 + 1);
  for (std::size_t pos = 0; pos < text.size(); pos += 2) {
    bytes += char(textToNumber(text.substr(pos, 2), NumberBase::Hexadecimal) & 0xFF);
  }
  return bytes;
}

}  // namespace tavo
