#include "text/pinyin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/gb18030_char.h"

namespace tavo {
namespace {

std::vector<std::string> readingsOf(char32_t c) {
  std::vector<std::string> out;
  for (SyllableId id : pinyinReadings(c)) out.emplace_back(syllableText(id));
  std::sort(out.begin(), out.end());
  return out;
}

// Polyphones carry every reading the dictionaries list, not only the customary one: names need
// 乐 yue (音乐), 行 hang (银行), 重 chong (重庆), 长 chang (长沙).
TEST(PinyinReadings, KnownCharacters) {
  struct Case {
    char32_t c;
    std::vector<std::string> readings;
  };
  const Case cases[] = {
      {U'乐', {"le", "yue"}},
      {U'行', {"hang", "heng", "xing"}},
      {U'重', {"chong", "zhong"}},
      {U'长', {"chang", "zhang"}},
      {U'庆', {"qing"}},
      {U'微', {"wei"}},
      {U'绿', {"lu", "lv"}},             // ü typed as v, or as u
      {U'嗯', {"n", "ng"}},              // readings without a vowel
      {U'\U00020000', {"he"}},           // a four-byte form of GB18030
      {U'\u4DFF', {}},                   // just before the unified ideographs: no Han
      {U'a', {}},
      {U'，', {}},
      {U'\U0010FFFF', {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readingsOf(c.c), c.readings) << "U+" << std::hex << static_cast<unsigned>(c.c);
  }
}

// Every Han character of GB2312 (rows B0 to F7) has a reading: a table that lost a run or
// shifted its cells fails here.
TEST(PinyinReadings, EveryCommonCharacterHasOne) {
  int characters = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const DecodedChar c = decodeGbChar(bytes, 0);
      if (!c.valid || (lead == 0xD7 && trail > 0xF9)) continue;  // D7FA..D7FE are unassigned
      ++characters;
      EXPECT_FALSE(pinyinReadings(c.codePoint).empty())
          << std::hex << lead << trail << " U+" << static_cast<unsigned>(c.codePoint);
    }
  }
  EXPECT_EQ(characters, 6763);
}

TEST(PinyinReadings, SyllableOutsideTheTableIsEmpty) {
  EXPECT_EQ(syllableText(60000), "");
}

}  // namespace
}  // namespace tavo
