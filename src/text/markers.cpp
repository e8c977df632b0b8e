#include "text/markers.h"

#include "text/gbk_scan.h"

namespace tavo {

namespace {

// Markers are written with this placeholder where they need a double quote.
constexpr std::string_view QuotePlaceholder = "#引号";

std::string withQuotes(std::string_view marker) {
  return replaceText(marker, QuotePlaceholder, "\"");
}

}  // namespace

std::string textBetween(std::string_view text, std::string_view startMarker,
                        std::string_view endMarker, int startPosition, bool caseSensitive) {
  const std::string start = withQuotes(startMarker);
  const std::string end = withQuotes(endMarker);
  const Case letterCase = caseSensitive ? Case::Sensitive : Case::Ignore;
  const std::size_t from = startPosition < 1 ? 0 : std::size_t(startPosition) - 1;
  const std::size_t startAt = findText(text, start, from, letterCase);
  if (startAt == npos) return {};
  const std::size_t begin = startAt + start.size();
  const std::size_t endAt = findText(text, end, begin, letterCase);
  if (endAt == npos) return {};
  return std::string(text.substr(begin, endAt - begin));
}

std::string textAfterLast(std::string_view text, std::string_view marker) {
  const std::size_t at = findLastText(text, marker);
  return at == npos ? std::string() : std::string(text.substr(at + marker.size()));
}

}  // namespace tavo
