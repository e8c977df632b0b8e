#include "status/weather_text.h"

#include <gtest/gtest.h>

#include "status/charset.h"
#include "weather_page_fixture.h"

namespace tavo {
namespace {

using test::utf8;

TEST(PercentDecode, DecodesEscapesAndKeepsEverythingElse) {
  struct Case {
    std::string text;
    std::string decoded;
  };
  const Case cases[] = {
      {"a%41b", "aAb"},
      {"no escape at all", "no escape at all"},
      {"%e5%B0%8f", "\xE5\xB0\x8F"},  // either letter case
      {"%00", std::string(1, '\0')},
      {"%ff%FF", "\xFF\xFF"},
      {"%25%41", "%A"},  // a decoded "%" starts no new escape
      // Malformed escapes keep their bytes, and the scan goes on after the "%".
      {"%4G", "%4G"},
      {"%G4", "%G4"},
      {"%%41", "%A"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%", "%"},
      {"%\xD2\xF5", "%\xD2\xF5"},  // a GBK character after "%" is not a pair of digits
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(percentDecode(c.text), c.decoded) << c.text;
  }
}

TEST(DecodeWeatherText, DecodesThenConvertsUtf8ToGbk) {
  EXPECT_EQ(decodeWeatherText("%E5%B0%8F%E9%9B%A8%E8%BD%AC%E6%99%B4"), "小雨转晴");
  EXPECT_EQ(decodeWeatherText(utf8(u8"title=\"多云\">")), "title=\"多云\">");
  // Escaped and plain UTF-8 mixed within one character.
  EXPECT_EQ(decodeWeatherText("%E9" + utf8(u8"雨").substr(1)), "雨");
  // Bytes that are no UTF-8 become "?" instead of passing through as GBK look-alikes.
  EXPECT_EQ(decodeWeatherText("%D2%F5"), "??");
}

TEST(ConvertCharset, ConvertsBetweenUtf8AndTheProgramsEncoding) {
  const std::string gbk = "天气 𠀀";  // a character beyond GBK keeps its four-byte GB18030 form
  const std::string utf = utf8(u8"天气 𠀀");
  EXPECT_EQ(convertCharset(utf, "utf-8", "GBK"), gbk);
  EXPECT_EQ(convertCharset(utf, "UTF8", "gb18030"), gbk);
  EXPECT_EQ(convertCharset(gbk, "GB2312", "Utf-8"), utf);
  EXPECT_EQ(convertCharset(gbk, "gbk", "GBK"), gbk);  // same set: unchanged
  EXPECT_EQ(convertCharset(utf, "utf-8", "UTF-8"), utf);
  // Names nobody here knows: the conversion cannot be done.
  EXPECT_EQ(convertCharset(utf, "utf-16", "GBK"), "");
  EXPECT_EQ(convertCharset(utf, "utf-8", "big5"), "");
  EXPECT_EQ(convertCharset(utf, "", "GBK"), "");
}

}  // namespace
}  // namespace tavo
