// Any bytes as a run count file. Besides faults and hangs it stops when more counts are read
// than the bound, when a count read is not above 0 and finite or its time lies after the time
// of reading, or when what was read, written again and read back, is not the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/run_counts_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t Now = 1'800'000'000;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavo::RunCounts read = tavo::readRunCounts(bytes, Now);
  if (read.all().size() > tavo::MaxRunCounts) std::abort();
  for (const auto& [key, count] : read.all()) {
    if (!std::isfinite(count.value) || !(count.value > 0) || count.lastRun > Now) std::abort();
  }
  const tavo::RunCounts again = tavo::readRunCounts(tavo::runCountsText(read), Now);
  if (again.all().size() != read.all().size()) std::abort();
  for (const auto& [key, count] : read.all()) {
    const auto it = again.all().find(key);
    if (it == again.all().end() || it->second.value != count.value ||
        it->second.lastRun != count.lastRun) {
      std::abort();
    }
  }
  return 0;
}
