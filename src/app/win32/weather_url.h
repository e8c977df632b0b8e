#pragma once
#include <string_view>

namespace tavo {

// The page the weather is read from: a setting of the build (TAVO_WEATHER_URL), so a test
// build of the launcher can read a page served on this machine.
std::string_view weatherPageUrl();

}  // namespace tavo
