#include "status/win32/local_clock.h"

#include <windows.h>

namespace tavo {

LocalDateTime localDateTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace tavo
