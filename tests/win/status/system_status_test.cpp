#include <gtest/gtest.h>

#include <thread>

#include "status/status_lines.h"
#include "status/win32/local_clock.h"
#include "status/win32/processor_times.h"

namespace tavo {
namespace {

TEST(SystemStatus, ProcessorCountersCountIdleTimeAsKernelTime) {
  // The usage arithmetic rests on kernel time including idle time.
  const std::optional<ProcessorTimes> earlier = systemProcessorTimes();
  ASSERT_TRUE(earlier);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::optional<ProcessorTimes> later = systemProcessorTimes();
  ASSERT_TRUE(later);
  EXPECT_LE(earlier->idle, earlier->kernel);
  EXPECT_GE(later->idle, earlier->idle);
  EXPECT_GE(later->kernel, earlier->kernel);
  EXPECT_GE(later->user, earlier->user);
  EXPECT_LE(later->idle - earlier->idle, later->kernel - earlier->kernel);
}

TEST(SystemStatus, TickerWritesWellFormedLinesFromTheRealClockAndCounters) {
  StatusTicker ticker(localDateTime, systemProcessorTimes);
  ticker.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const StatusLines lines = ticker.tick();
  const LocalDateTime now = localDateTime();
  EXPECT_EQ(lines.time.rfind(std::to_string(now.year) + "年", 0), 0u) << lines.time;
  const int usage = std::stoi(lines.cpu.substr(std::string("CPU占用率:").size()));
  EXPECT_EQ(lines.cpu, cpuText(usage));
  EXPECT_GE(usage, 0);
  EXPECT_LE(usage, 100);
}

}  // namespace
}  // namespace tavo
