#pragma once
// Turning the weather page's cut-out text into text of the program's encoding.
#include <string>
#include <string_view>

namespace tavo {

// "%" followed by two hexadecimal digits (either letter case) becomes the one byte they spell;
// every other byte is kept. A malformed escape ("%" not followed by two hexadecimal digits,
// or too near the end) keeps its bytes as they are.
std::string percentDecode(std::string_view text);

// percentDecode, then UTF-8 to GBK.
std::string decodeWeatherText(std::string_view text);

}  // namespace tavo
