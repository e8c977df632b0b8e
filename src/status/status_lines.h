#pragma once
// The two lines the status timer writes: the date-time line and the processor-usage line.
#include <functional>
#include <string>

#include "status/date_time_text.h"
#include "status/processor_usage.h"

namespace tavo {

// "CPU占用率:" + usage in decimal + "%"; -1 (cannot measure) reads CPU占用率:-1%.
std::string cpuText(int usage);

struct StatusLines {
  std::string time;  // for timeLabel
  std::string cpu;   // for cpuLabel
};

using LocalClock = std::function<LocalDateTime()>;

// Computes the lines for each tick of the status timer. start() belongs with the timer's start:
// it takes the first processor sample, so no tick has to wait for one.
class StatusTicker {
 public:
  StatusTicker(LocalClock clock, ProcessorTimesSource processorTimes)
      : clock_(std::move(clock)), meter_(std::move(processorTimes)) {}

  void start() { meter_.start(); }
  StatusLines tick();

 private:
  LocalClock clock_;
  ProcessorUsageMeter meter_;
};

}  // namespace tavo
