#include "app/win32/weather_url.h"

namespace tavo {

std::string_view weatherPageUrl() { return TAVO_WEATHER_URL; }

}  // namespace tavo
