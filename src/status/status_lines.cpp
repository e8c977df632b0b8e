#include "status/status_lines.h"

namespace tavo {

std::string cpuText(int usage) { return "CPU占用率:" + std::to_string(usage) + "%"; }

StatusLines StatusTicker::tick() {
  StatusLines lines;
  lines.time = dateTimeText(clock_());
  lines.cpu = cpuText(meter_.processorUsage());
  return lines;
}

}  // namespace tavo
