#pragma once
// HTTP GET of one URL through WinINet.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "status/win32/cancel_signal.h"

namespace tavo {

struct HttpLimits {
  std::size_t maxBodyBytes = std::size_t(4) << 20;
  // Bounds connecting, sending, every wait for data and the whole request.
  std::chrono::milliseconds timeout{20'000};
};

// The response body whatever the status code; empty bytes when the request fails, is
// cancelled, or goes beyond the limits. The request is an HTTP/1.0 GET with "Accept: */*" and
// the user agent "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)", and it bypasses the
// local cache. It runs on the calling thread and returns promptly (with empty bytes) once cancel
// is raised from another thread, even while the server hangs.
std::string httpGet(std::string_view url, const HttpLimits& limits, const CancelSignal& cancel);

}  // namespace tavo
