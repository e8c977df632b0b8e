#include "text/utf8_char.h"

#include <cstdint>

namespace tavo {

DecodedChar decodeUtf8Char(std::string_view utf8, std::size_t pos) {
  const unsigned first = std::uint8_t(utf8[pos]);
  if (first < 0x80) return {first, 1, true};
  std::size_t continuations = 0;
  char32_t code = 0;
  unsigned low = 0x80, high = 0xBF;  // range of the next byte; narrower after some first bytes
  if (first >= 0xC2 && first <= 0xDF) {
    continuations = 1;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    continuations = 2;
    code = first & 0x0F;
    if (first == 0xE0) low = 0xA0;   // overlong
    if (first == 0xED) high = 0x9F;  // surrogates
  } else if (first >= 0xF0 && first <= 0xF4) {
    continuations = 3;
    code = first & 0x07;
    if (first == 0xF0) low = 0x90;   // overlong
    if (first == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return {0, 1, false};
  }
  std::size_t length = 1;
  for (; continuations > 0; --continuations, ++length) {
    if (pos + length >= utf8.size()) return {0, length, false};
    const unsigned next = std::uint8_t(utf8[pos + length]);
    if (next < low || next > high) return {0, length, false};
    code = code << 6 | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {code, length, true};
}

void appendUtf8Char(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += char(codePoint);
  } else if (codePoint < 0x800) {
    out += char(0xC0 | codePoint >> 6);
    out += char(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += char(0xE0 | codePoint >> 12);
    out += char(0x80 | (codePoint >> 6 & 0x3F));
    out += char(0x80 | (codePoint & 0x3F));
  } else {
    out += char(0xF0 | codePoint >> 18);
    out += char(0x80 | (codePoint >> 12 & 0x3F));
    out += char(0x80 | (codePoint >> 6 & 0x3F));
    out += char(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace tavo
