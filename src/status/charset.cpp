#include "status/charset.h"

#include <array>
#include <optional>

#include "text/gb18030.h"
#include "text/gbk_scan.h"

namespace tavo {

namespace {

enum class Charset { Utf8, Gb18030 };

struct CharsetName {
  std::string_view name;  // in small letters
  Charset charset;
};

constexpr std::array<CharsetName, 5> KnownNames = {{
    {"utf-8", Charset::Utf8},
    {"utf8", Charset::Utf8},
    {"gbk", Charset::Gb18030},
    {"gb2312", Charset::Gb18030},
    {"gb18030", Charset::Gb18030},
}};

std::optional<Charset> charsetNamed(std::string_view name) {
  const std::string small = lowerLetters(name);
  for (const CharsetName& known : KnownNames) {
    if (small == known.name) return known.charset;
  }
  return std::nullopt;
}

}  // namespace

std::string convertCharset(std::string_view bytes, std::string_view sourceCharset,
                           std::string_view targetCharset) {
  const std::optional<Charset> source = charsetNamed(sourceCharset);
  const std::optional<Charset> target = charsetNamed(targetCharset);
  if (!source || !target) return {};
  if (*source == *target) return std::string(bytes);
  return *source == Charset::Utf8 ? utf8ToGb(bytes) : gbToUtf8(bytes);
}

}  // namespace tavo
