#include "status/weather_choice.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(WeatherChoice, FirstMatchingRowChoosesThePicture) {
  struct Case {
    const char* weather;
    const char* picture;
  };
  const Case cases[] = {
      {"阴", "x.png"},
      {"小雨转晴", "4.png"},  // row 2 stands before row 3
      {"晴转多云", "8.png"},  // sun and cloud: row 3 wins over row 4
      {"阴转小雨", "x.png"},
      {"多云", "5.png"},
      {"雨夹雪", "2.png"},
      {"大雪转晴", "8.png"},
      {"雷电雨", "1.png"},  // both words of row 6, none of the earlier rows
      {"雨电", "1.png"},    // in either order
      {"中雨", ""},
      {"雷阵雨", ""},
      {"电", ""},  // one word of row 6 is not enough
      {"", ""},
      {"sunny", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weatherPictureFor(c.weather), c.picture) << c.weather;
  }
}

TEST(WeatherChoice, WordsMatchOnlyAsWholeCharacters) {
  // 乓酢 is C5 D2 F5 A1: the middle bytes D2 F5 are 阴, which a byte-wise search would find.
  const std::string straddling = "乓酢";
  ASSERT_NE(straddling.find("阴"), std::string::npos);
  EXPECT_EQ(weatherPictureFor(straddling), "");
  EXPECT_EQ(weatherPictureFor("乓阴酢"), "x.png");
}

}  // namespace
}  // namespace tavo
