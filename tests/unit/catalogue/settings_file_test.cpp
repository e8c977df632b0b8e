#include "catalogue/settings_file.h"

#include <gtest/gtest.h>

#include "catalogue/category.h"

namespace tavo {
namespace {

struct ReadCase {
  const char* ini;
  const char* expected;
};

TEST(SettingsFile, ReadsTheKeyTheWayThePrivateProfileFunctionsDo) {
  const ReadCase cases[] = {
      {"[Tavo]\r\nLuJing=C:\\图片\\天空.jpg\r\n", "C:\\图片\\天空.jpg"},
      {"[Tavo]\nLuJing=D:\\a.png", "D:\\a.png"},                       // LF only, no last newline
      {"  [ tavo ]  \r\n  lujing =  C:\\x y.png  \r\n", "C:\\x y.png"},  // case and blanks
      {"[Tavo]\r\nLuJing=\"C:\\q.png\"\r\n", "C:\\q.png"},               // quotes dropped
      {"[Other]\r\nLuJing=C:\\no.png\r\n", ""},                          // wrong section
      {"[Tavo]\r\nLuJingX=C:\\no.png\r\n", ""},                          // other key
      {"LuJing=C:\\no.png\r\n[Tavo]\r\n", ""},                           // key before any section
      {"[Tavo]\r\nLuJing=\r\n", ""},
      {"", ""},
      {"\xFF\xFE", ""},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(iniValue(c.ini, SettingsSection, BackgroundKey), c.expected) << c.ini;
  }
}

TEST(SettingsFile, ReadsAUtf16File) {
  const std::u16string text = u"[Tavo]\r\nLuJing=C:\\图片\\😀.png\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  EXPECT_EQ(iniValue(bytes, SettingsSection, BackgroundKey), "C:\\图片\\😀.png");
}

TEST(SettingsFile, WritingKeepsTheRestAndRoundTrips) {
  const std::string path = "C:\\用户\\图片\\𠀀背景.jpg";  // a four-byte GB18030 character
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"", "[Tavo]\r\nLuJing=P\r\n"},
      {"[Tavo]\r\nLuJing=old\r\nKeep=1\r\n", "[Tavo]\r\nLuJing=P\r\nKeep=1\r\n"},
      {"[A]\nx=1\n\n[Tavo]\nOther=2\n\n[B]\ny=3\n",
       "[A]\r\nx=1\r\n\r\n[Tavo]\r\nOther=2\r\nLuJing=P\r\n\r\n[B]\r\ny=3\r\n"},
      {"[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n[Tavo]\r\nLuJing=P\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withIniValue(c.before, SettingsSection, BackgroundKey, "P"), c.after) << c.before;
    const std::string written = withIniValue(c.before, SettingsSection, BackgroundKey, path);
    EXPECT_EQ(iniValue(written, SettingsSection, BackgroundKey), path);
  }
}

TEST(Category, FoldersAndCaptions) {
  EXPECT_EQ(categoryFolder("C:\\my.tools\\Tavo", 1), "C:\\my.tools\\Tavo\\常用\\");
  EXPECT_EQ(categoryFolder("C:\\Tavo", 2), "C:\\Tavo\\游戏\\");
  EXPECT_EQ(categoryFolder("C:\\Tavo", 3), "C:\\Tavo\\系统\\");
  EXPECT_EQ(categoryFolder("C:\\Tavo", 4), "C:\\Tavo\\其他\\");
  EXPECT_EQ(categoryFolder("C:\\Tavo", 0), "");
  EXPECT_EQ(categoryFolder("C:\\Tavo", 5), "");
  EXPECT_EQ(categoryCaption(1), "常用软件");
  EXPECT_EQ(categoryCaption(2), "娱乐游戏");
  EXPECT_EQ(categoryCaption(3), "系统工具");
  EXPECT_EQ(categoryCaption(4), "其他");
}

}  // namespace
}  // namespace tavo
