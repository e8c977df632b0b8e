#include "status/win32/weather_fetch.h"

#include "platform/win32/whole_file.h"

namespace tavo {

namespace {

// Weather pictures fill a 100 x 100 box; no such picture comes near this size.
constexpr std::size_t MaxPictureBytes = std::size_t(16) << 20;

}  // namespace

WeatherFetch::WeatherFetch(std::string url, std::string pictureFolder, Deliver deliver,
                           HttpLimits limits)
    : url_(std::move(url)),
      pictureFolder_(std::move(pictureFolder)),
      deliver_(std::move(deliver)),
      limits_(limits),
      thread_([this] { run(); }) {}

WeatherFetch::~WeatherFetch() {
  cancel();
  wait();
}

void WeatherFetch::cancel() {
  std::lock_guard lock(deliverMutex_);
  cancel_.cancel();
}

void WeatherFetch::wait() {
  if (thread_.joinable()) thread_.join();
}

void WeatherFetch::run() {
  WeatherSources sources;
  sources.fetchPage = [this] { return httpGet(url_, limits_, cancel_); };
  sources.readPicture = [this](std::string_view fileName) {
    return readWholeFile(pictureFolder_ + std::string(fileName), MaxPictureBytes);
  };
  std::optional<WeatherPicture> picture = fetchWeather(sources);
  if (!picture) return;
  std::lock_guard lock(deliverMutex_);
  if (!cancel_.cancelled()) deliver_(std::move(*picture));
}

}  // namespace tavo
