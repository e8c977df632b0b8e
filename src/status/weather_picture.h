#pragma once
// The weather picture routine: fetch the page, choose a picture, read it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// What the weather thread hands to the user-interface thread.
struct WeatherPicture {
  std::string fileName;  // "x.png", "1.png" ... "8.png"
  std::string bytes;     // empty when the file is missing or unreadable: the box draws nothing
};

// What the routine needs from outside.
struct WeatherSources {
  std::function<std::string()> fetchPage;                               // empty when it failed
  std::function<std::string(std::string_view fileName)> readPicture;  // empty when it failed
};

// The folder the pictures are read from: runDirectory + "\天气\".
std::string weatherPictureFolder(std::string_view runDirectory);

// Fetches the page and reads the picture its weather calls for. No picture when the page
// cannot be fetched, lacks the markers or its weather matches no row.
std::optional<WeatherPicture> fetchWeather(const WeatherSources& sources);

}  // namespace tavo
