#include "status/date_time_text.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(DateTimeText, ShowsTheTimeDownToItsLastNonZeroPart) {
  struct Case {
    LocalDateTime at;
    const char* text;
  };
  const Case cases[] = {
      {{2015, 2, 4, 7, 34, 35}, "2015年2月4日7时34分35秒"},
      {{2015, 2, 4, 7, 34, 0}, "2015年2月4日7时34分"},
      {{2015, 2, 5, 0, 0, 0}, "2015年2月5日"},  // midnight: the date alone
      {{2015, 2, 5, 8, 0, 0}, "2015年2月5日8时"},
      {{2015, 2, 5, 8, 0, 5}, "2015年2月5日8时0分5秒"},
      {{2015, 2, 4, 7, 4, 5}, "2015年2月4日7时4分5秒"},  // single digits, no padding
      {{2015, 2, 5, 0, 30, 0}, "2015年2月5日0时30分"},  // hour 0 still written before minutes
      {{2015, 2, 5, 0, 0, 1}, "2015年2月5日0时0分1秒"},
      {{2024, 12, 31, 23, 59, 59}, "2024年12月31日23时59分59秒"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dateTimeText(c.at), c.text) << c.text;
  }
}

}  // namespace
}  // namespace tavo
