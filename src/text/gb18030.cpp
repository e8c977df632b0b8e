#include "text/gb18030.h"

#include "text/gb18030_char.h"
#include "text/utf8_char.h"

namespace tavo {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += char16_t(code);
  } else {
    code -= 0x10000;
    out += char16_t(0xD800 + (code >> 10));
    out += char16_t(0xDC00 + (code & 0x3FF));
  }
}

// Calls emit(code point) for every character of a GB18030 text, and once with U+FFFD for every
// byte that is not part of a character.
template <typename Emit>
void forEachGbChar(std::string_view gb, Emit emit) {
  for (std::size_t pos = 0; pos < gb.size();) {
    DecodedChar c = decodeGbChar(gb, pos);
    if (c.valid) {
      emit(c.codePoint);
    } else {
      for (std::size_t k = 0; k < c.length; ++k) emit(ReplacementCharacter);
    }
    pos += c.length;
  }
}

}  // namespace

std::u16string gbToUtf16(std::string_view gb) {
  std::u16string out;
  out.reserve(gb.size());
  forEachGbChar(gb, [&](char32_t code) { appendUtf16(out, code); });
  return out;
}

std::string utf16ToGb(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      appendGbChar(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else {
      appendGbChar(out, unit);  // an unpaired surrogate has no form: "?"
    }
  }
  return out;
}

std::string gbToUtf8(std::string_view gb) {
  std::string out;
  out.reserve(gb.size() * 3 / 2);
  forEachGbChar(gb, [&](char32_t code) { appendUtf8Char(out, code); });
  return out;
}

std::string utf8ToGb(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    DecodedChar c = decodeUtf8Char(utf8, pos);
    if (c.valid) {
      appendGbChar(out, c.codePoint);
    } else {
      out += '?';
    }
    pos += c.length;
  }
  return out;
}

}  // namespace tavo
