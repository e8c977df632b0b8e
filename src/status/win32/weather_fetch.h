#pragma once
// The weather thread: fetches the weather page, chooses a picture and hands it over.
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "status/weather_picture.h"
#include "status/win32/http_get.h"

namespace tavo {

class WeatherFetch {
 public:
  // Called on the weather thread, at most once, and never once cancel() has returned. It should
  // only post the picture to the user-interface thread (a posted message), never wait for it.
  using Deliver = std::function<void(WeatherPicture)>;

  // Starts the thread at once; the constructor does not wait for it.
  WeatherFetch(std::string url, std::string pictureFolder, Deliver deliver,
               HttpLimits limits = {});
  // Cancels and waits for the thread, which a cancel ends promptly wherever it is.
  ~WeatherFetch();
  WeatherFetch(const WeatherFetch&) = delete;
  WeatherFetch& operator=(const WeatherFetch&) = delete;

  // Abandons the request and drops its result. Returns at once.
  void cancel();
  // Waits for the thread to end.
  void wait();

 private:
  void run();

  std::string url_;
  std::string pictureFolder_;
  Deliver deliver_;
  HttpLimits limits_;
  CancelSignal cancel_;
  std::mutex deliverMutex_;  // held while delivering, so cancel() and delivery never overlap
  std::thread thread_;       // last: started once everything it uses is made
};

}  // namespace tavo
