#pragma once
// The local date and time.
#include "status/date_time_text.h"

namespace tavo {

LocalDateTime localDateTime();

}  // namespace tavo
