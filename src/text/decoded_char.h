#pragma once
// One character read from an encoded text.
#include <cstddef>

namespace tavo {

// A character read at some position: its code point and the bytes it took. When valid is false
// the length bytes do not form a character and codePoint means nothing.
struct DecodedChar {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = true;
};

}  // namespace tavo
