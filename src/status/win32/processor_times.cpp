#include "status/win32/processor_times.h"

#include <windows.h>

namespace tavo {

namespace {

std::uint64_t ticks(const FILETIME& time) {
  return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

std::optional<ProcessorTimes> systemProcessorTimes() {
  FILETIME idle{}, kernel{}, user{};
  if (!GetSystemTimes(&idle, &kernel, &user)) return std::nullopt;
  return ProcessorTimes{ticks(idle), ticks(kernel), ticks(user)};
}

}  // namespace tavo
