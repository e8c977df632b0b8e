#include "status/processor_usage.h"

#include <gtest/gtest.h>

#include <deque>

#include "status/status_lines.h"

namespace tavo {
namespace {

// 100 ns units: half a second of one processor.
constexpr std::uint64_t Half = 5'000'000;

TEST(ProcessorUsage, ShareOfTimeNotIdleRoundedHalvesUp) {
  struct Case {
    const char* what;
    ProcessorTimes earlier;
    ProcessorTimes later;
    int usage;
  };
  const ProcessorTimes base{7'000'000'000, 9'000'000'000, 3'000'000'000};
  const auto after = [&](std::uint64_t idle, std::uint64_t kernel, std::uint64_t user) {
    return ProcessorTimes{base.idle + idle, base.kernel + kernel, base.user + user};
  };
  const Case cases[] = {
      {"idle", base, after(Half, Half, 0), 0},
      {"busy in user mode", base, after(0, 0, Half), 100},
      {"busy in kernel mode", base, after(0, Half, 0), 100},
      {"half", base, after(Half / 2, Half / 2, Half / 2), 50},
      // Four processors over half a second: one busy, three idle.
      {"one of four busy", base, after(3 * Half, 3 * Half, Half), 25},
      {"three of four busy", base, after(Half, 2 * Half, 2 * Half), 75},
      {"12.5 rounds up", base, after(7, 8, 0), 13},
      {"87.5 rounds up", base, after(1, 1, 7), 88},
      {"12.4 rounds down", base, after(876, 1000, 0), 12},
      {"99.6 rounds up", base, after(4, 1000, 0), 100},
      {"0.4 rounds down", base, after(996, 1000, 0), 0},
      {"idle reported beyond the total", base, after(2 * Half, Half, 0), 0},
      // Counters near the top of their range: no overflow in the arithmetic.
      {"huge deltas", ProcessorTimes{}, ProcessorTimes{~0ull / 2, ~0ull, ~0ull / 2}, 67},
      {"no time passed", base, base, -1},
      {"a counter went backwards", after(0, Half, 0), base, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usageBetween(c.earlier, c.later), c.usage) << c.what;
  }
}

// Counter samples handed out in order; nullopt stands for a failed read.
struct Samples {
  std::deque<std::optional<ProcessorTimes>> queue;
  std::optional<ProcessorTimes> operator()() {
    EXPECT_FALSE(queue.empty()) << "more samples taken than expected";
    if (queue.empty()) return std::nullopt;
    auto next = queue.front();
    queue.pop_front();
    return next;
  }
};

TEST(ProcessorUsage, EachUseMeasuresSinceThePreviousSample) {
  auto samples = std::make_shared<Samples>();
  samples->queue = {
      ProcessorTimes{0, 0, 0},                  // start
      ProcessorTimes{Half, Half, 0},            // idle half second
      std::nullopt,                             // cannot read
      ProcessorTimes{Half, 2 * Half, 2 * Half}, // measured against the last good sample
  };
  ProcessorUsageMeter meter([samples] { return (*samples)(); });
  meter.start();
  EXPECT_EQ(meter.processorUsage(), 0);
  EXPECT_EQ(meter.processorUsage(), -1);
  EXPECT_EQ(meter.processorUsage(), 100);
  EXPECT_TRUE(samples->queue.empty());
}

TEST(ProcessorUsage, WithoutAFirstSampleTheFirstUseCannotMeasure) {
  auto samples = std::make_shared<Samples>();
  samples->queue = {std::nullopt, ProcessorTimes{0, 0, 0}, ProcessorTimes{Half, 2 * Half, 0}};
  ProcessorUsageMeter meter([samples] { return (*samples)(); });
  meter.start();  // the first read fails
  EXPECT_EQ(meter.processorUsage(), -1);
  EXPECT_EQ(meter.processorUsage(), 50);
}

TEST(StatusTicker, EachTickWritesBothLines) {
  auto samples = std::make_shared<Samples>();
  samples->queue = {ProcessorTimes{0, 0, 0}, ProcessorTimes{3 * Half, 4 * Half, 0},
                    std::nullopt};
  LocalDateTime now{2015, 2, 4, 7, 34, 35};
  StatusTicker ticker([&now] { return now; }, [samples] { return (*samples)(); });
  ticker.start();
  StatusLines lines = ticker.tick();  // answered from the start sample, without waiting
  EXPECT_EQ(lines.time, "2015年2月4日7时34分35秒");
  EXPECT_EQ(lines.cpu, "CPU占用率:25%");
  now.second = 0;
  lines = ticker.tick();
  EXPECT_EQ(lines.time, "2015年2月4日7时34分");
  EXPECT_EQ(lines.cpu, "CPU占用率:-1%");
}

}  // namespace
}  // namespace tavo
