#pragma once
// One UTF-8 character: reading its bytes and writing them.
#include <string>
#include <string_view>

#include "text/decoded_char.h"

namespace tavo {

// The character at pos (pos < utf8.size()). Overlong forms, surrogates and code points beyond
// U+10FFFF are invalid; an invalid sequence is its longest start that could still have become a
// character (at least one byte), so each broken sequence is reported once.
DecodedChar decodeUtf8Char(std::string_view utf8, std::size_t pos);

// Appends the UTF-8 bytes of a code point (a scalar value up to U+10FFFF).
void appendUtf8Char(std::string& out, char32_t codePoint);

}  // namespace tavo
