#include "catalogue/localized_name.h"

#include <cstdint>

namespace tavo {

std::optional<StringResource> parseStringResource(std::string_view value) {
  if (value.size() < 2 || value.front() != '@') return std::nullopt;
  value.remove_prefix(1);
  // The last comma: a module path may hold commas of its own. No byte of a GB18030 character
  // of two or four bytes is a comma.
  const std::size_t comma = value.rfind(',');
  if (comma == std::string_view::npos || comma == 0) return std::nullopt;
  std::string_view number = value.substr(comma + 1);
  if (const std::size_t semicolon = number.find(';'); semicolon != std::string_view::npos) {
    number = number.substr(0, semicolon);
  }
  if (number.size() < 2 || number.front() != '-') return std::nullopt;
  std::uint32_t id = 0;
  for (char c : number.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + static_cast<std::uint32_t>(c - '0');
    if (id > 0xFFFF) return std::nullopt;
  }
  return StringResource{std::string(value.substr(0, comma)), id};
}

std::string localizedName(std::string_view value, const StringLoader& load) {
  if (value.empty()) return {};
  if (value.front() != '@') return std::string(value);
  const std::optional<StringResource> resource = parseStringResource(value);
  if (!resource || !load) return {};
  return load(*resource);
}

}  // namespace tavo
