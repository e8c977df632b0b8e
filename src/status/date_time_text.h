#pragma once
// The text of the date-time line.
#include <string>

namespace tavo {

// A local date and time as the clock reads it.
struct LocalDateTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;
  int second = 0;
};

// year年month月day日, then hour时minute分second秒 when the seconds are not 0, else
// hour时minute分 when the minutes are not 0, else hour时 when the hour is not 0, else nothing;
// numbers in decimal without leading zeros.
std::string dateTimeText(const LocalDateTime& at);

}  // namespace tavo
