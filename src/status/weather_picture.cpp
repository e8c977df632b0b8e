#include "status/weather_picture.h"

#include "status/weather_page.h"

namespace tavo {

std::string weatherPictureFolder(std::string_view runDirectory) {
  return std::string(runDirectory) + "\\天气\\";
}

std::optional<WeatherPicture> fetchWeather(const WeatherSources& sources) {
  std::string fileName = weatherPictureOfPage(sources.fetchPage());
  if (fileName.empty()) return std::nullopt;
  std::string bytes = sources.readPicture(fileName);
  return WeatherPicture{std::move(fileName), std::move(bytes)};
}

}  // namespace tavo
