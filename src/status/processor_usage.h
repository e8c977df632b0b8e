#pragma once
// The processor usage of the whole machine, from pairs of system time counters.
#include <cstdint>
#include <functional>
#include <optional>

namespace tavo {

// System time counters in 100 ns units, summed over all processors since start-up, as the
// system reports them: kernel time includes idle time.
struct ProcessorTimes {
  std::uint64_t idle = 0;
  std::uint64_t kernel = 0;
  std::uint64_t user = 0;
};

// The share of processor time that was not idle between two samples, in percent rounded to
// the nearest integer (halves upward). -1 when the pair cannot be measured: no time passed
// or a counter went backwards.
int usageBetween(const ProcessorTimes& earlier, const ProcessorTimes& later);

// Reads the counters now; nullopt when the system cannot give them.
using ProcessorTimesSource = std::function<std::optional<ProcessorTimes>()>;

// Answers the usage since its previous sample. start() takes the first sample, so even the
// first answer comes from counters without waiting.
class ProcessorUsageMeter {
 public:
  explicit ProcessorUsageMeter(ProcessorTimesSource source) : source_(std::move(source)) {}

  void start();
  // The usage since the previous sample; -1 when it cannot measure (no earlier sample, or the
  // counters cannot be read). A failed read keeps the earlier sample for the next use.
  int processorUsage();

 private:
  ProcessorTimesSource source_;
  std::optional<ProcessorTimes> previous_;
};

}  // namespace tavo
