#pragma once
// The system's processor time counters.
#include <optional>

#include "status/processor_usage.h"

namespace tavo {

// GetSystemTimes: idle, kernel (idle included) and user time over all processors; nullopt
// when the system cannot give them.
std::optional<ProcessorTimes> systemProcessorTimes();

}  // namespace tavo
