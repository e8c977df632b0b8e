#include "status/weather_text.h"

#include "status/charset.h"

namespace tavo {

namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

// Position of c in HexDigits once upper-cased; npos when it is not a hexadecimal digit.
std::size_t hexValue(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  return HexDigits.find(upper);
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '%' && text.size() - i >= 3) {
      const std::size_t high = hexValue(text[i + 1]);
      const std::size_t low = hexValue(text[i + 2]);
      if (high != std::string_view::npos && low != std::string_view::npos) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 3;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::string decodeWeatherText(std::string_view text) {
  return convertCharset(percentDecode(text), "utf-8", "GBK");
}

}  // namespace tavo
