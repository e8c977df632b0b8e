#include "status/weather_choice.h"

#include <algorithm>
#include <array>

#include "text/gbk_scan.h"

namespace tavo {

namespace {

struct WeatherRow {
  std::array<std::string_view, 2> words;  // an empty word is no condition
  std::string_view picture;
};

// Order matters: the first row whose words all occur wins, so "小雨转晴" is rain, not sun.
// Rows for combined words ("6.png" sun and cloud, "7.png" sun and rain, "3.png" thunder and
// rain) would stand behind these single-word rows and never decide, so they are left out.
constexpr std::array<WeatherRow, 6> WeatherTable = {{
    {{"阴", ""}, "x.png"},
    {{"小雨", ""}, "4.png"},
    {{"晴", ""}, "8.png"},
    {{"云", ""}, "5.png"},
    {{"雪", ""}, "2.png"},
    {{"电", "雨"}, "1.png"},
}};

bool occurs(std::string_view text, std::string_view word) {
  return findText(text, word) != npos;
}

}  // namespace

std::string_view weatherPictureFor(std::string_view weatherText) {
  for (const WeatherRow& row : WeatherTable) {
    const bool all = std::all_of(row.words.begin(), row.words.end(), [&](std::string_view word) {
      return occurs(weatherText, word);
    });
    if (all) return row.picture;
  }
  return {};
}

}  // namespace tavo
