#include "status/processor_usage.h"

namespace tavo {

int usageBetween(const ProcessorTimes& earlier, const ProcessorTimes& later) {
  if (later.idle < earlier.idle || later.kernel < earlier.kernel || later.user < earlier.user) {
    return -1;
  }
  // Idle time is part of kernel time, so kernel + user is all the processor time there was.
  // Counted in 128 bits: the deltas may span the whole up-time, and 200 * delta must not wrap.
  using Wide = unsigned __int128;
  const Wide idle = later.idle - earlier.idle;
  const Wide total = Wide(later.kernel - earlier.kernel) + (later.user - earlier.user);
  if (total == 0) return -1;
  const Wide busy = idle >= total ? 0 : total - idle;
  // busy / total in percent, rounded half up: floor((200 * busy + total) / (2 * total)).
  return static_cast<int>((200 * busy + total) / (2 * total));
}

void ProcessorUsageMeter::start() { previous_ = source_(); }

int ProcessorUsageMeter::processorUsage() {
  const std::optional<ProcessorTimes> now = source_();
  if (!now) return -1;
  const int usage = previous_ ? usageBetween(*previous_, *now) : -1;
  previous_ = now;
  return usage;
}

}  // namespace tavo
