#include "status/date_time_text.h"

namespace tavo {

namespace {

void append(std::string& out, int number, const char* unit) {
  out += std::to_string(number);
  out += unit;
}

}  // namespace

std::string dateTimeText(const LocalDateTime& at) {
  std::string text;
  append(text, at.year, "年");
  append(text, at.month, "月");
  append(text, at.day, "日");
  if (at.second != 0) {
    append(text, at.hour, "时");
    append(text, at.minute, "分");
    append(text, at.second, "秒");
  } else if (at.minute != 0) {
    append(text, at.hour, "时");
    append(text, at.minute, "分");
  } else if (at.hour != 0) {
    append(text, at.hour, "时");
  }
  return text;
}

}  // namespace tavo
