#include "status/weather_page.h"

#include <algorithm>

#include "status/weather_choice.h"
#include "status/weather_text.h"
#include "text/markers.h"

namespace tavo {

namespace {

constexpr std::string_view TodayStart = "<li class='dn on' data-dn='todayT'>";
constexpr std::string_view TodayEnd = "<div class=\"slid\"></div>";
constexpr std::string_view WeatherStart = "title=#引号";
constexpr std::string_view WeatherEnd = "#引号>";

char smallLetter(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// First occurrence of an ASCII marker at or after from, letter case ignored; npos when none.
// The page is UTF-8, where an ASCII byte never stands inside a longer character, so a byte
// match is always a match of whole characters. (The GBK scans would pair the last byte of a
// Chinese character with the "<" after it and miss a marker that follows one directly.)
std::size_t findMarker(std::string_view text, std::string_view marker, std::size_t from) {
  const auto same = [](char a, char b) { return smallLetter(a) == smallLetter(b); };
  const auto at = std::search(text.begin() + from, text.end(), marker.begin(), marker.end(), same);
  return at == text.end() ? std::string_view::npos : std::size_t(at - text.begin());
}

}  // namespace

std::string todayBlock(std::string_view utf8Page) {
  const std::size_t start = findMarker(utf8Page, TodayStart, 0);
  if (start == std::string_view::npos) return {};
  const std::size_t begin = start + TodayStart.size();
  const std::size_t end = findMarker(utf8Page, TodayEnd, begin);
  if (end == std::string_view::npos) return {};
  return std::string(utf8Page.substr(begin, end - begin));
}

std::string todayWeatherText(std::string_view utf8Page) {
  const std::string block = decodeWeatherText(todayBlock(utf8Page));
  return textBetween(block, WeatherStart, WeatherEnd);
}

std::string weatherPictureOfPage(std::string_view utf8Page) {
  return std::string(weatherPictureFor(todayWeatherText(utf8Page)));
}

}  // namespace tavo
