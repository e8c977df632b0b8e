#include "status/weather_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "status/weather_picture.h"
#include "weather_page_fixture.h"

namespace tavo {
namespace {

using test::utf8;
using test::weatherPage;

TEST(WeatherPage, TodaysTitleChoosesThePicture) {
  struct Case {
    std::string page;
    const char* weather;
    const char* picture;
  };
  const Case cases[] = {
      {weatherPage(utf8(u8"小雨转晴")), "小雨转晴", "4.png"},
      {weatherPage("%E5%B0%8F%E9%9B%A8"), "小雨", "4.png"},  // escaped UTF-8
      {weatherPage(utf8(u8"雷阵雨")), "雷阵雨", ""},
      {weatherPage(""), "", ""},
      // Marker letters in another case still match.
      {"<LI CLASS='DN ON' DATA-DN='TODAYT'><p TITLE=\"" + utf8(u8"晴") +
           "\"></p><DIV CLASS=\"SLID\"></DIV>",
       "晴", "8.png"},
      // A marker right after a Chinese character: UTF-8 bytes must not be paired up as GBK.
      {utf8(u8"今<li class='dn on' data-dn='todayT'>雨<p title=\"多云\">今<div class=\"slid\"></div>"),
       "多云", "5.png"},
      // Only today's block counts: a title after its end marker does not.
      {"<li class='dn on' data-dn='todayT'><div class=\"slid\"></div><p title=\"" +
           utf8(u8"晴") + "\">",
       "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(todayWeatherText(c.page), c.weather) << c.page;
    EXPECT_EQ(weatherPictureOfPage(c.page), c.picture) << c.page;
  }
}

TEST(WeatherPage, MissingOrBrokenMarkersGiveNoPicture) {
  const std::string sunny = weatherPage(utf8(u8"晴"));
  const auto without = [&](std::string_view marker) {
    std::string page = sunny;
    const std::size_t at = page.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return page.erase(at, marker.size());
  };
  const std::vector<std::string> pages = {
      "",
      utf8(u8"<html>服务器错误</html>"),
      without("<li class='dn on' data-dn='todayT'>"),
      sunny.substr(0, sunny.find("\">" + utf8(u8"天气"))),  // the page ends inside the title
      // Quotes other than the double quote do not delimit the weather text; the text
      // "#引号" is the markers' placeholder, never a quote in the page.
      "<li class='dn on' data-dn='todayT'><p title='" + utf8(u8"晴") +
          "'><div class=\"slid\"></div>",
      "<li class='dn on' data-dn='todayT'><p title=#" + utf8(u8"引号晴#引号") +
          "><div class=\"slid\"></div>",
  };
  for (const std::string& page : pages) {
    EXPECT_EQ(weatherPictureOfPage(page), "") << page;
  }
}

TEST(FetchWeather, ReadsThePictureThePageCallsFor) {
  std::vector<std::string> reads;
  const auto run = [&](std::string page, std::string pictureBytes) {
    reads.clear();
    WeatherSources sources;
    sources.fetchPage = [page] { return page; };
    sources.readPicture = [&, pictureBytes](std::string_view name) {
      reads.emplace_back(name);
      return pictureBytes;
    };
    return fetchWeather(sources);
  };

  const auto picture = run(weatherPage(utf8(u8"阴转小雨")), "PNG");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->fileName, "x.png");
  EXPECT_EQ(picture->bytes, "PNG");
  EXPECT_EQ(reads, std::vector<std::string>{"x.png"});

  // A missing picture file still gives the (empty) picture: the box is placed and draws nothing.
  const auto missing = run(weatherPage(utf8(u8"晴")), "");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->fileName, "8.png");
  EXPECT_EQ(missing->bytes, "");

  // A failed download or a weather without a picture reads no file and gives no picture.
  EXPECT_FALSE(run("", "PNG"));
  EXPECT_FALSE(run(weatherPage(utf8(u8"中雨")), "PNG"));
  EXPECT_TRUE(reads.empty());
}

TEST(FetchWeather, PicturesLieInTheWeatherFolderBesideTheProgram) {
  EXPECT_EQ(weatherPictureFolder("C:\\Tavo"), "C:\\Tavo\\天气\\");
}

}  // namespace
}  // namespace tavo
